#pragma once
#include <optional>
#include <vector>

#include "level/Character.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/rendering.h"
#include "platform/ui.h"

namespace ch {

class Vent;

// The killer the user steers with the floating joystick. Its radar arms the world buttons of
// crewmates, vents, doors and bodies within reach; a pressed button makes it walk up to a
// crewmate and kill it, walk up to a body and sweep it away, or drop into a vent and travel
// to a linked one. It plays footsteps and wears the equipped skin, hat and pet.
class Player : public Character {
 public:
  static constexpr float kApproachSpeed = 10.0f;  // units per second towards a target
  static constexpr float kApproachTurn = 0.6f;
  static constexpr float kReach = 1.0f;
  static constexpr float kKillDelay = 0.2f;
  static constexpr float kAttackLength = 0.5f;
  static constexpr float kSweepSeconds = 5.0f;
  static constexpr float kSweepSinking = 0.01f;  // units per second the body sinks
  static constexpr float kStepInterval = 3.0f;
  static constexpr float kFloorHeight = -0.113f;
  static constexpr float kUnderFloorHeight = -0.5f;
  static constexpr float kVentTravelSeconds = 0.5f;
  static constexpr int kBroomFromLevel = 20;
  static constexpr float kBlockedSeconds = 1.0f;  // the blocked mark shows this long

  Ref<Joystick> joystick;  // absent: no input
  float speed = 0;
  Color color;
  Ref<Renderer> bodyRender;  // material 0: skin texture, material 1: body colour
  Ref<Renderer> backPack;
  Ref<Animator> handAnimator;
  Ref<Animator> bodyAniamtor;
  Ref<SphereCollider> radar;
  Ref<GameObject> target;
  Ref<GameObject> targetBroom;
  Ref<GameObject> trail;
  std::vector<AudioClip*> clipSteps;
  Ref<AudioSource> stepSource;
  std::vector<Ref<GameObject>> listHats;
  std::vector<Ref<GameObject>> listPets;
  Ref<GameObject> broom_1;
  Ref<GameObject> broom_2;
  Ref<GameObject> canvasBroomProcess;
  Ref<Slider> sliderBroom;
  Ref<GameObject> smokeBroom;
  Ref<GameObject> blockedMark;  // optional: shown when a closed door stops an approach

  Player();
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void ReadFields(FieldReader& fields) override;

  void Move() override;
  void MoveToKill();
  void MoveToBroom();
  void Attack();
  void Broom();
  void StopBroom();
  void JumpVent(Vent* _vent);
  void MoveOtherVent(Vent* _vent);
  void SetTargetToKill(GameObject* _target) { target = _target; }
  void SetTargetToBroom(GameObject* _target) { targetBroom = _target; }

  bool IsInVent() const { return inVent; }
  bool IsSweeping() const { return isBroom; }
  // The crewmate that the running strike will kill, or none.
  GameObject* struck() const { return struck_.get(); }

 private:
  void LoadLayout();
  void ShowRadar();
  void PlayAudioStep();
  void TargetDie();
  void StopAttack();
  void HideBlocked();
  void Freeze();
  void StopOnRelease();
  void SweepStep();
  // Steps 2 to 5 of an approach: one frame towards `goal` at the player's height, along the
  // navigation mesh where there is one; returns the distance left, or none when the way is shut.
  std::optional<float> Approach(const Transform& goal);
  // Walks up to `budget` units along `way_` from the player's place; returns the way left.
  float WalkWay(float budget);
  // A closed door stands between the player and its goal: the approach ends with the mark shown.
  void StopBlocked();
  bool JoystickHeld() const;
  void StopBody();

  bool isAttack = false;
  bool inVent = false;
  float timeChangeStepClip = 0;
  bool isBroom = false;
  float timeBroom = kSweepSeconds;
  Ref<GameObject> struck_;  // bound when the strike starts, so a later tap cannot redirect the kill
  std::vector<Vec3> way_;    // reused every frame of an approach
};

}  // namespace ch
