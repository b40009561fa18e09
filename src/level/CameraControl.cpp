/*
 * Places the camera by one rule relative to its target: Start uses the built-in start values, then
 * LateUpdate uses the scene's values until the game is over. MoveCamToReporter tweens to the same
 * offset from another object.
 */
#include "level/CameraControl.h"

#include "platform/tween.h"
#include "progress/GameManager.h"

namespace ch {

CH_REGISTER_COMPONENT(CameraControl);

void CameraControl::Awake() { TakeInstance(); }

void CameraControl::OnDestroy() { ReleaseInstance(); }

void CameraControl::ReadFields(FieldReader& fields) {
  fields("target", target);
  fields("height", height);
  fields("distance", distance);
  fields("angle", angle);
}

void CameraControl::Start() { Place(heightStart, distanceStart, angleStart); }

// After everything else has moved this frame; a finished level leaves the camera where it is.
void CameraControl::LateUpdate() {
  // Following on would fight MoveCamToReporter's tween over the same position.
  if (GameManager::Instance->gameState != GameState::GameOver) Place(height, distance, angle);
}

// With h 4.5 and d 6.64, a target at (2, 0, 10) puts the camera at (2, 4.5, 3.36).
void CameraControl::Place(float h, float d, float a) {
  if (!target) return;
  transform().SetRotation(RuleRotation(a));
  transform().SetPosition(RulePosition(target->transform().position(), h, d));
}

void CameraControl::MoveCamToReporter(GameObject& _reporter) {
  transform().SetRotation(RuleRotation(angle));
  Tween::Move(transform(), RulePosition(_reporter.transform().position(), height, distance), kReporterSeconds);
}

}  // namespace ch
