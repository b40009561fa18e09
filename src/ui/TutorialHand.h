#pragma once
#include <vector>

#include "level/Crewmate.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// The first time the game is played, a hand shows a new player what to do: it drags on the
// joystick until the player has steered for a moment, then points at the first kill button that
// arms, until the first kill. Then it is stored as done ("Onboarded") and never shown again;
// a level left before that shows it again in the next one.
// Fields: "hand" (an image anchored at the lower left of "canvas", its pivot at the fingertip),
// "canvas" (the screen's canvas), "joystick".
class TutorialHand : public Component {
 public:
  static constexpr float kSteerSeconds = 1.5f;  // of steering before the joystick is learnt
  static constexpr float kTapBob = 24.0f;        // canvas units the hand moves as it taps

  Ref<RectTransform> hand;
  Ref<Canvas> canvas;
  Ref<Joystick> joystick;

  void ReadFields(FieldReader& fields) override;
  void Start() override;
  void Update() override;

 private:
  enum class Step { Joystick, Knife, Done };

  bool Armed(Vec2& screenPoint) const;
  void PointAt(Vec2 screenPoint, float bob);
  void Hide();
  void Finish();

  Step step_ = Step::Joystick;
  float steered_ = 0;
  int crewAtStart_ = 0;
  std::vector<Ref<Crewmate>> crew_;
};

}  // namespace ch
