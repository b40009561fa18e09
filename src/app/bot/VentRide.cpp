#include "app/bot/VentRide.h"

#include "app/bot/ScreenTargets.h"
#include "progress/Constant.h"

namespace ch {

namespace {
constexpr float kPatience = 1.5f;    // seconds a tap waits for its button to be armed alone
constexpr float kArrived = 0.05f;    // the glide to the linked vent is over
}  // namespace

void VentRide::Reset(const LevelScan& scan) {
  scan_ = &scan;
  entry_ = exit_ = kNone;
  travelled_ = false;
  trips_ = 0;
}

void VentRide::Plan(std::size_t entry, std::size_t exit, int arrow, float now) {
  entry_ = entry;
  exit_ = exit;
  arrow_ = arrow;
  since_ = now;
  travelled_ = false;
}

std::size_t VentRide::VentHoldingPlayer() const {
  for (std::size_t i = 0; i < scan_->vents.size(); ++i)
    if (const Vent* vent = scan_->vents[i].get(); vent && vent->player == scan_->player.get()) return i;
  return kNone;
}

int VentRide::ArmedCount() const {
  int armed = 0;
  for (const Ref<Vent>& vent : scan_->vents)
    if (vent && vent->buttonVent && vent->buttonVent->OnClick) ++armed;
  return armed;
}

std::optional<BotAction> VentRide::TapButtonOf(std::size_t vent) const {
  const Vent* v = scan_->vents[vent].get();
  if (!v || !v->buttonVent || !v->buttonVent->OnClick) return std::nullopt;
  const auto point = ScreenTargets::TapPoint(*v->buttonVent, Constant::TAG_BUTTON_VENT);
  if (!point) return std::nullopt;
  return BotAction::Tap(*point);
}

std::optional<BotAction> VentRide::EnterTap(float now) {
  if (entry_ == kNone) return std::nullopt;
  if (ArmedCount() > 1 && now - since_ < kPatience) return std::nullopt;
  return TapButtonOf(entry_);
}

BotAction VentRide::Inside(float now) {
  const std::size_t at = VentHoldingPlayer();
  if (at == kNone) return BotAction::LetGo();
  if (at == entry_ && exit_ != kNone && !travelled_) {
    const Vent& vent = *scan_->vents[at];
    if (const Button* arrow = ScreenTargets::FindBoundTo(scan_->buttons, vent, "OnClickChangeVent", arrow_))
      if (const auto point = ScreenTargets::PressPoint(*arrow)) {
        travelled_ = true;
        since_ = now;
        return BotAction::Tap(*point);
      }
    if (now - since_ < kPatience) return BotAction::LetGo();
    exit_ = kNone;  // no arrow to take: climb out where it went in
  }
  return ClimbOut(at, now);
}

BotAction VentRide::ClimbOut(std::size_t at, float now) {
  const Vec3 player = scan_->player->transform().position();
  const Vec3 vent = scan_->vents[at]->transform().position();
  if (Distance(Vec3(player.x, 0, player.z), Vec3(vent.x, 0, vent.z)) > kArrived) return BotAction::LetGo();
  if (ArmedCount() > 1 && now - since_ < kPatience) return BotAction::LetGo();
  const auto tap = TapButtonOf(at);
  if (!tap) return BotAction::LetGo();
  if (travelled_) ++trips_;
  entry_ = exit_ = kNone;
  travelled_ = false;
  return *tap;
}

}  // namespace ch
