#include "ui/TutorialHand.h"

#include <cmath>

#include "level/LevelManager.h"
#include "platform/prefs.h"
#include "platform/rendering.h"
#include "progress/Constant.h"
#include "progress/GameManager.h"

namespace ch {

CH_REGISTER_COMPONENT(TutorialHand);

namespace {
constexpr float kTapsPerSecond = 1.2f;
constexpr float kJoystickHeight = 0.35f;  // of the joystick's area, from its bottom
}  // namespace

void TutorialHand::ReadFields(FieldReader& fields) {
  fields("hand", hand);
  fields("canvas", canvas);
  fields("joystick", joystick);
}

void TutorialHand::Start() {
  Hide();
  if (Prefs::Get().GetInt(Constant::KEY_ONBOARDED, 0) > 0 || !LevelManager::Instance) {
    step_ = Step::Done;
    return;
  }
  crewAtStart_ = LevelManager::Instance->numCrewmate;
  for (Crewmate* crewmate : Runtime::Get().FindAll<Crewmate>()) crew_.emplace_back(crewmate);
}

void TutorialHand::Update() {
  if (step_ == Step::Done) return;
  if (!GameManager::Instance || GameManager::Instance->gameState != GameState::Running) return Hide();
  // A player who found the knife alone has learnt both.
  if (LevelManager::Instance && LevelManager::Instance->numCrewmate < crewAtStart_) return Finish();
  const float bob = 0.5f + 0.5f * std::sin(Time::time() * 2.0f * kPi * kTapsPerSecond);
  if (step_ == Step::Joystick) {
    if (joystick->steering()) steered_ += Time::deltaTime();
    if (steered_ < kSteerSeconds) {
      const Rect area = joystick->ScreenArea();
      // Without a finger on it the hand drags up and down where a thumb would rest.
      return PointAt(Vec2(area.x + area.width * 0.5f, area.y + area.height * kJoystickHeight), bob * 3.0f);
    }
    step_ = Step::Knife;
  }
  Vec2 point;
  if (Armed(point)) return PointAt(point, bob);
  Hide();
}

// The screen point of the first armed kill button.
bool TutorialHand::Armed(Vec2& screenPoint) const {
  const Camera* camera = Camera::main();
  if (!camera) return false;
  for (const Ref<Crewmate>& ref : crew_) {
    const Crewmate* crewmate = ref.get();
    if (!crewmate || !crewmate->gameObject().activeInHierarchy() || !crewmate->buttonKill) continue;
    if (!crewmate->buttonKill->OnClick) continue;
    const Vec3 at = camera->WorldToScreenPoint(crewmate->buttonKill->transform().position());
    if (at.z <= 0.0f) continue;
    screenPoint = Vec2(at.x, at.y);
    return true;
  }
  return false;
}

// The fingertip sits just below the point, tapping up towards it.
void TutorialHand::PointAt(Vec2 screenPoint, float bob) {
  hand->gameObject().SetActive(true);
  const float scale = canvas->scaleFactor();
  hand->SetAnchoredPosition(screenPoint / scale - Vec2(0.0f, kTapBob * (1.0f + bob)));
}

void TutorialHand::Hide() {
  if (hand) hand->gameObject().SetActive(false);
}

void TutorialHand::Finish() {
  step_ = Step::Done;
  Hide();
  Prefs::Get().SetInt(Constant::KEY_ONBOARDED, 1);
  Prefs::Get().Flush();
}

}  // namespace ch
