/*
 * Each switch-on restores the full alpha, waits, fades to zero and hides the object, so the hint
 * can be shown again.
 */
#include "ui/FadeAfter.h"

#include "platform/tween.h"

namespace ch {

CH_REGISTER_COMPONENT(FadeAfter);

void FadeAfter::ReadFields(FieldReader& fields) {
  fields("graphic", graphic);
  fields.Optional("delay", delay);
  fields.Optional("duration", duration);
}

void FadeAfter::OnEnable() {
  if (!graphic) return;
  // Taken once only: after a fade the graphic's alpha is 0, and reading it again would restore an
  // invisible hint.
  if (!started_) fullAlpha_ = graphic->color.a;
  started_ = true;
  graphic->color.a = fullAlpha_;
  StartSequence(Fade());
}

Sequence FadeAfter::Fade() {
  co_await WaitSeconds{delay};
  Graphic* shown = graphic.get();
  if (!shown) co_return;
  Tween::Float([shown] { return shown->color.a; }, [shown](float a) { shown->color.a = a; }, 0.0f, duration,
               &gameObject())
      .OnComplete([this] { gameObject().SetActive(false); });
}

}  // namespace ch
