#include "level/Pet.h"

#include "level/Player.h"
#include "progress/Constant.h"

namespace ch {

CH_REGISTER_COMPONENT(Pet);

void Pet::ReadFields(FieldReader& fields) {
  fields("mAnimator", mAnimator);
  fields.Optional("mainPlayer", mainPlayer);
}

// Leaves the player's hierarchy, keeping its place, so it moves on its own from now on.
void Pet::Start() { transform().SetParent(nullptr, true); }

// Only raises "Speed" while the player moves; nothing here lowers it.
void Pet::Update() {
  if (!mainPlayer || !mainPlayer->mRigidbody) return;
  const float playerSpeed = Magnitude(mainPlayer->mRigidbody->velocity());
  if (playerSpeed > 0.0f) mAnimator->SetFloat(Constant::ANIM_SPEED, playerSpeed);
}

void Pet::FixedUpdate() {
  if (!mainPlayer) return;
  const Vec3 playerAt = mainPlayer->transform().position();
  if (Distance(transform().position(), playerAt) > kKeepDistance) {
    transform().Translate(Vec3(0.0f, 0.0f, kTrotSpeed * Time::deltaTime()));
    mAnimator->SetFloat(Constant::ANIM_SPEED, 1.0f);
  }
  const Quat towards = LookRotation(playerAt - transform().position());
  transform().SetRotation(Nlerp(transform().rotation(), towards, kTurn));
}

}  // namespace ch
