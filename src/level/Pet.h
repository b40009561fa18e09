#pragma once
#include "platform/animation.h"
#include "platform/scene.h"

namespace ch {

class Player;

// The equipped pet: it trots after the player on its own once shown.
class Pet : public Component {
 public:
  static constexpr float kKeepDistance = 0.3f;
  static constexpr float kTrotSpeed = 2.0f;  // units per second
  static constexpr float kTurn = 0.8f;

  Ref<Animator> mAnimator;
  Ref<Player> mainPlayer;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void ReadFields(FieldReader& fields) override;
};

}  // namespace ch
