/*
 * Each LateUpdate clears all the marks, lets FindHiding mark or add the renderers that block the
 * view, then has Step move every fade towards its goal. An entry stays in fading_ after it stops
 * hiding the player, until its renderer is fully opaque again.
 */
#include "level/OcclusionFade.h"

#include <algorithm>

#include "level/Sightline.h"

namespace ch {

CH_REGISTER_COMPONENT(OcclusionFade);

OcclusionFade::OcclusionFade() { fading_.reserve(32); }

void OcclusionFade::ReadFields(FieldReader& fields) {
  fields("target", target);
  fields.Optional("fadedAlpha", fadedAlpha);
  fields.Optional("fadeSeconds", fadeSeconds);
  fields.Optional("margin", margin);
}

void OcclusionFade::LateUpdate() {
  for (Fading& f : fading_) f.hiding = false;
  const Camera* camera = GetComponent<Camera>();
  // Step runs even when this search is skipped, so scenery already faded still comes back.
  if (camera && target && !target->IsInVent()) FindHiding(*camera);
  Step(Time::deltaTime());
}

void OcclusionFade::FindHiding(const Camera& camera) {
  const Vec3 eye = camera.transform().position();
  const Sightline::Points points = Sightline::BodyPoints(camera, target->transform().position(), margin);
  const RayBatch still(Sightline::Reach(eye, points));
  for (Vec3 point : points)
    Sightline::ForEachBlocker(eye, point, [this](const Collider& blocker) {
      MarkHiding(blocker.gameObject());
      return true;
    });
}

// A blocker's pictures are its own renderer and those of the objects below it (a door's panels).
void OcclusionFade::MarkHiding(const GameObject& object) {
  if (auto* renderer = object.GetComponent<Renderer>()) {
    // One entry per renderer, however many sight lines hit it; a second entry would be stepped too
    // and double the fading speed.
    auto it = std::find_if(fading_.begin(), fading_.end(), [&](const Fading& f) { return f.renderer.get() == renderer; });
    if (it == fading_.end()) fading_.push_back(Fading{Ref<Renderer>(renderer), true});
    else it->hiding = true;
  }
  for (int i = 0; i < object.transform().childCount(); ++i) MarkHiding(object.transform().GetChild(i)->gameObject());
}

void OcclusionFade::Step(float dt) {
  // With the default fields, a 0.02 s frame changes the fade by 0.02 * 0.75 / 0.12 = 0.125, so 1.0
  // reaches 0.25 in six frames. A fadeSeconds of 0 gives a change of 1.0, which covers the whole
  // range at once.
  const float change = fadeSeconds > 0.0f ? dt * (1.0f - fadedAlpha) / fadeSeconds : 1.0f;
  for (Fading& f : fading_) {
    Renderer* renderer = f.renderer.get();
    if (!renderer) continue;
    const float goal = f.hiding ? fadedAlpha : 1.0f;
    renderer->fade = renderer->fade < goal ? std::min(goal, renderer->fade + change) : std::max(goal, renderer->fade - change);
  }
  std::erase_if(fading_, [](const Fading& f) { return !f.renderer || (!f.hiding && f.renderer->fade >= 1.0f); });
}

}  // namespace ch
