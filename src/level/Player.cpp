/*
 * Drives the player from two loops: FixedUpdate walks by joystick through the rigidbody, while
 * Update walks by itself to a kill target or to a body to sweep, moving the transform directly.
 * Both automatic walks go through Approach and start their action within kReach; the strike then
 * finishes through delayed calls, the sweep through SweepStep each frame. Trigger contacts only
 * show and hide the buttons of nearby things. The flags isAttack, isBroom and inVent decide which
 * of these steps may run.
 */
#include "level/Player.h"

#include <algorithm>
#include <string>

#include "level/Body.h"
#include "level/CameraFacing.h"
#include "level/Crewmate.h"
#include "level/Door.h"
#include "level/LevelManager.h"
#include "level/MaterialTint.h"
#include "level/Vent.h"
#include "platform/navigation.h"
#include "platform/tween.h"
#include "progress/Constant.h"
#include "progress/GameManager.h"

namespace ch {

CH_REGISTER_COMPONENT(Player);

namespace {

// The first object of `objects` named `id` in decimal is shown; an id naming none shows nothing.
void ShowNamed(const std::vector<Ref<GameObject>>& objects, int id) {
  const std::string name = std::to_string(id);
  for (const Ref<GameObject>& object : objects)
    if (object && object->name == name) {
      object->SetActive(true);
      return;
    }
}

bool BroomOffered() {
  // Without a level manager no broom is offered.
  const LevelManager* level = LevelManager::Instance.get();
  return level && level->level >= Player::kBroomFromLevel;
}

// The door whose proximity trigger this is: doors carry their trigger on a child object.
Door* DoorOf(const Collider& trigger) {
  const Transform* parent = trigger.transform().parent();
  return parent ? parent->gameObject().GetComponent<Door>() : nullptr;
}

}  // namespace

Player::Player() {
  // Invoke finds these methods by name, so the strings must match those passed to it below.
  RegisterInvoke("TargetDie", &Player::TargetDie);
  RegisterInvoke("StopAttack", &Player::StopAttack);
  RegisterInvoke("HideBlocked", &Player::HideBlocked);
  way_.reserve(64);
}

void Player::ReadFields(FieldReader& fields) {
  Character::ReadFields(fields);
  fields.Optional("joystick", joystick);
  fields("speed", speed);
  fields("color", color);
  fields("bodyRender", bodyRender);
  fields("backPack", backPack);
  fields("handAnimator", handAnimator);
  fields("bodyAniamtor", bodyAniamtor);
  fields("radar", radar);
  fields("trail", trail);
  fields("clipSteps", clipSteps);
  fields("stepSource", stepSource);
  fields("listHats", listHats);
  fields("listPets", listPets);
  fields("broom_1", broom_1);
  fields("broom_2", broom_2);
  fields("canvasBroomProcess", canvasBroomProcess);
  fields("sliderBroom", sliderBroom);
  fields("smokeBroom", smokeBroom);
  fields.Optional("blockedMark", blockedMark);
}

void Player::Start() {
  std::vector<Material*> body = MaterialTint::CopyAll(*bodyRender);
  // Slot 1 takes the player's colour. LoadLayout copies the materials again, but from the copies
  // installed here, so the tint survives.
  if (body.size() > 1) body[1]->SetColor(Material::kColor, color);
  MaterialTint::TintSingle(*backPack, color);
  handAnimator->gameObject().SetActive(false);
  LoadLayout();
}

void Player::LoadLayout() {
  const GameManager& game = *GameManager::Instance;
  std::vector<Material*> body = MaterialTint::CopyAll(*bodyRender);
  if (!body.empty()) {
    body[0]->SetColor(Material::kColor, Color::White());
    body[0]->SetTexture(Material::kMainTex, game.GetTexture(game.currentSkin));
  }
  ShowNamed(listHats, game.currentHat);
  ShowNamed(listPets, game.currentPet);
}

void Player::Update() {
  if (canvasBroomProcess) CameraFacing::Apply(canvasBroomProcess->transform());
  if (blockedMark && blockedMark->activeSelf()) CameraFacing::Apply(blockedMark->transform());
  const GameState state = GameManager::Instance->gameState;
  if (state == GameState::GameOver) {
    Freeze();
  } else if (state == GameState::Running) {
    ShowRadar();
    // Inside a vent the radar stays on, but neither the automatic walks nor the stop on release
    // may run.
    if (!joystick || inVent) return;
    // A kill target goes before a body to sweep. The release check comes last because an automatic
    // walk usually has the joystick at rest, and StopOnRelease would overwrite its walking
    // animation each frame.
    if (target) MoveToKill();
    else if (targetBroom) MoveToBroom();
    else if (!JoystickHeld()) StopOnRelease();
  } else {
    radar->SetEnabled(false);
  }
}

// Walking runs in every state but GameOver, so the player can stroll before the level starts.
void Player::FixedUpdate() {
  if (GameManager::Instance->gameState == GameState::GameOver) Freeze();
  else if (!inVent && joystick && JoystickHeld()) Move();
}

// Callers check first that there is a joystick.
bool Player::JoystickHeld() const { return Magnitude(joystick->Direction()) > 0.0f; }

// The radar keeps whatever state it had when the level ended.
void Player::Freeze() {
  // Runs again on every frame and physics step of GameOver, so a velocity the body picks up later
  // is cleared too.
  trail->SetActive(false);
  bodyAniamtor->SetFloat(Constant::ANIM_SPEED, -1.0f);
  StopBody();
}

void Player::StopOnRelease() {
  bodyAniamtor->SetFloat(Constant::ANIM_SPEED, -1.0f);
  trail->SetActive(false);
  StopBody();
  timeChangeStepClip = 0;  // the first step of the next walk sounds at once
}

void Player::StopBody() {
  if (!mRigidbody) return;
  mRigidbody->SetVelocity(Vec3(0.0f));
  mRigidbody->SetAngularVelocity(Vec3(0.0f));
}

void Player::ShowRadar() { radar->SetEnabled(true); }

void Player::Move() {
  // Walking away cancels a sweep in progress.
  if (isBroom) StopBroom();
  trail->SetActive(true);
  PlayAudioStep();
  isAttack = false;
  const Vec2 d = joystick->Direction();
  // This is the velocity from before the present step; the new one is set last.
  bodyAniamtor->SetFloat(Constant::ANIM_SPEED, mRigidbody ? Magnitude(mRigidbody->velocity()) : 0.0f);
  // The stick's y becomes the world's z, so pushing it up walks towards +z whatever way the player
  // faced.
  transform().SetRotation(LookRotation(Vec3(d.x, 0.0f, d.y)));
  // The fixed step is a factor of the velocity itself, so speed is not in units per second: 200 at
  // full stick with a 0.02 s step gives 4 units per second.
  if (mRigidbody) mRigidbody->SetVelocity(transform().forward() * speed * Magnitude(d) * Time::fixedDeltaTime());
}

void Player::PlayAudioStep() {
  timeChangeStepClip -= Time::fixedDeltaTime();
  if (timeChangeStepClip > 0.0f) return;
  // The pick is between the first two clips. With fewer the step is silent, but the interval
  // restarts all the same.
  if (clipSteps.size() >= 2) {
    stepSource->clip = clipSteps[static_cast<std::size_t>(Random::Range(0, 2))];
    stepSource->Play();
  }
  timeChangeStepClip = kStepInterval;
}

// Walks one frame's stretch towards the goal and returns the distance still to go, along the path
// with a mesh or in a straight line without one. An empty result means that no path was found and
// the player has not moved; callers then use StopBlocked, which also takes back the walking
// animation set here.
std::optional<float> Player::Approach(const Transform& goal) {
  const Vec3 here = transform().position();
  // The goal is brought to the player's own height, so a difference in height neither lifts the
  // player nor counts towards the reach.
  const Vec3 p(goal.position().x, here.y, goal.position().z);
  bodyAniamtor->SetFloat(Constant::ANIM_SPEED, 1.0f);
  const float budget = kApproachSpeed * Time::deltaTime();
  float left = 0.0f;
  if (NavMesh::available()) {
    if (!NavMesh::FindPath(here, p, way_)) return std::nullopt;
    left = WalkWay(budget);
  } else {
    transform().SetPosition(MoveTowards(here, p, budget));
  }
  const Vec3 next = transform().position();
  // At the goal itself there is no direction left to look in. The turn is towards the goal, not
  // the next corner.
  if (next != p) transform().SetRotation(Nlerp(transform().rotation(), LookRotation(p - next), kApproachTurn));
  return NavMesh::available() ? left : Distance(next, p);
}

// The mesh's corners lie on the floor; the player keeps its own height between them.
float Player::WalkWay(float budget) {
  Vec3 at = transform().position();
  float left = 0.0f;
  // Spends the budget leg by leg and adds up what remains. With corners (0,0), (3,0), (3,4) and a
  // budget of 1, the first leg leaves 2, the second adds its full 4, and the result is 6. With a
  // budget of 4 the first leg is used up and the second leaves 3.
  for (std::size_t i = 1; i < way_.size(); ++i) {
    const Vec3 corner(way_[i].x, at.y, way_[i].z);
    const float leg = Distance(at, corner);
    if (budget > 0.0f) {
      const float step = std::min(budget, leg);
      budget -= step;
      at = MoveTowards(at, corner, step);
      left += leg - step;
    } else {
      // Later legs are measured from corner to corner, since the player has stopped on an earlier
      // one.
      left += Distance(Vec3(way_[i - 1].x, at.y, way_[i - 1].z), corner);
    }
  }
  transform().SetPosition(at);
  return left;
}

void Player::StopBlocked() {
  // Both targets are dropped, otherwise the next Update would search for the same path again.
  target = nullptr;
  targetBroom = nullptr;
  bodyAniamtor->SetFloat(Constant::ANIM_SPEED, -1.0f);
  if (!blockedMark) return;
  blockedMark->SetActive(true);
  Invoke("HideBlocked", kBlockedSeconds);
}

void Player::HideBlocked() {
  if (blockedMark) blockedMark->SetActive(false);
}

void Player::MoveToKill() {
  // The target stays set during the strike, so without this check Attack would start anew each
  // frame.
  if (isAttack) return;
  const std::optional<float> left = Approach(target->transform());
  if (!left) {
    StopBlocked();
  } else if (*left <= kReach) {
    isAttack = true;
    Attack();
  }
}

void Player::Attack() {
  handAnimator->gameObject().SetActive(true);
  handAnimator->SetTrigger(Constant::ANIM_ATTACK);
  bodyAniamtor->SetTrigger(Constant::ANIM_ATTACK);
  Invoke("StopAttack", kAttackLength);
  // A separate reference keeps the victim for TargetDie, because StopAttack clears target on its
  // own timer.
  struck_ = target;
  Invoke("TargetDie", kKillDelay);
}

// The crewmate reached when the strike started dies, even if another kill button was pressed
// during the strike and moved `target` on.
void Player::TargetDie() {
  GameObject* victim = struck_.get();
  struck_ = nullptr;
  if (!victim) return;
  if (auto* crewmate = victim->GetComponent<Crewmate>()) crewmate->Die();
}

// isAttack stays set: the next target is approached only after the joystick has moved the player.
void Player::StopAttack() {
  handAnimator->gameObject().SetActive(false);
  target = nullptr;
}

void Player::MoveToBroom() {
  // Once the sweep has begun the player stands still and only the sweep advances.
  if (isBroom) {
    SweepStep();
    return;
  }
  const std::optional<float> left = Approach(targetBroom->transform());
  if (!left) {
    StopBlocked();
  } else if (*left <= kReach) {
    isBroom = true;
    Broom();
  }
}

void Player::SweepStep() {
  const float dt = Time::deltaTime();
  timeBroom -= dt;
  Transform& body = targetBroom->transform();
  const Vec3 at = body.position();
  body.SetPosition(Vec3(at.x, at.y - kSweepSinking * dt, at.z));
  // timeBroom counts down from kSweepSeconds, so the slider rises: with a quarter of the time left
  // it shows 0.75.
  sliderBroom->SetValue(1.0f - timeBroom / kSweepSeconds);
  if (timeBroom <= 0.0f) {
    // The body has to be destroyed first, because StopBroom clears targetBroom.
    Runtime::Get().Destroy(targetBroom.get());
    StopBroom();
  }
}

void Player::Broom() {
  timeBroom = kSweepSeconds;
  canvasBroomProcess->SetActive(true);
  bodyAniamtor->SetBool(Constant::ANIM_BROOM, true);
  broom_1->SetActive(true);
  broom_2->SetActive(true);
  smokeBroom->SetActive(true);
}

// The sweep's progress is lost; the next one starts again from the full time.
void Player::StopBroom() {
  canvasBroomProcess->SetActive(false);
  bodyAniamtor->SetBool(Constant::ANIM_BROOM, false);
  broom_1->SetActive(false);
  broom_2->SetActive(false);
  smokeBroom->SetActive(false);
  isBroom = false;
  // Forgetting the body keeps Update from walking back to it; sweeping it needs a new target.
  targetBroom = nullptr;
}

// Each call switches between hidden and out, as inVent tells. Only the height changes, so after
// MoveOtherVent the player comes up at the vent it travelled to.
void Player::JumpVent(Vent* _vent) {
  const Vec3 at = transform().position();
  if (!inVent) {
    bodyAniamtor->SetTrigger(Constant::ANIM_VENT_DOWN);
    inVent = true;
    if (mRigidbody) {
      // Under the floor the body must be out of the physics, or gravity would pull it further
      // down.
      mRigidbody->isKinematic = true;
      mRigidbody->useGravity = false;
    }
    transform().SetPosition(Vec3(at.x, kUnderFloorHeight, at.z));
    _vent->HideInVent(this);
  } else {
    bodyAniamtor->SetTrigger(Constant::ANIM_VENT_UP);
    inVent = false;
    if (mRigidbody) {
      mRigidbody->isKinematic = false;
      mRigidbody->useGravity = true;
    }
    transform().SetPosition(Vec3(at.x, kFloorHeight, at.z));
    _vent->ExitVent();
  }
}

void Player::MoveOtherVent(Vent* _vent) {
  const Vec3 to = _vent->transform().position();
  // Keeping the present height leaves a hidden player under the floor for the whole trip.
  Tween::Move(transform(), Vec3(to.x, transform().position().y, to.z), kVentTravelSeconds);
}

// The tag chooses the kind of thing and the component then shows its button; OnTriggerExit must
// mirror each case, or a button would stay on screen after the player has left.
void Player::OnTriggerEnter(Collider& other) {
  GameObject& object = other.gameObject();
  if (object.CompareTag(Constant::TAG_CREWMATE)) {
    if (auto* crewmate = object.GetComponent<Crewmate>()) crewmate->ShowButtonKill(this);
  } else if (object.CompareTag(Constant::TAG_VENT)) {
    if (auto* vent = object.GetComponent<Vent>()) vent->ShowVentButton(this);
  } else if (object.CompareTag(Constant::TAG_BUTTON_DOOR)) {
    if (Door* door = DoorOf(other)) door->ShowVentButton();
  } else if (object.CompareTag(Constant::TAG_BODY) && BroomOffered()) {
    if (auto* body = object.GetComponent<Body>()) body->ShowButtonBroom(this);
  }
}

// An owner that is being destroyed (a swept body) takes its buttons with it: nothing to hide.
void Player::OnTriggerExit(Collider& other) {
  GameObject& object = other.gameObject();
  if (object.destroyed()) return;
  if (object.CompareTag(Constant::TAG_CREWMATE)) {
    if (auto* crewmate = object.GetComponent<Crewmate>()) crewmate->HideButtonKill();
  } else if (object.CompareTag(Constant::TAG_VENT)) {
    if (auto* vent = object.GetComponent<Vent>()) vent->HideVentButton();
  } else if (object.CompareTag(Constant::TAG_BUTTON_DOOR)) {
    if (Door* door = DoorOf(other)) door->HideVentButton();
  } else if (object.CompareTag(Constant::TAG_BODY) && BroomOffered()) {
    if (auto* body = object.GetComponent<Body>()) body->HideButtonBroom();
  }
}

}  // namespace ch
