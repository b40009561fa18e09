#include "app/bot/HumanPlay.h"

#include <limits>

#include "app/bot/ScreenTargets.h"
#include "level/TaskObject.h"
#include "platform/navigation.h"
#include "progress/Constant.h"

namespace ch {

namespace {
constexpr float kViewMargin = 0.04f;      // the screen's outer edge, as a fraction, is not looked at
constexpr float kSpotSeenDistance = 6.0f;  // a task spot in view this near has been looked at
constexpr float kMemorySeconds = 4.0f;     // how long a crewmate out of view is still followed
constexpr float kLastSeenArrive = 1.0f;
constexpr float kCrewArrive = 1.0f;
constexpr float kBodyArrive = 0.5f;
constexpr float kSpotArrive = 1.5f;
constexpr float kDoorArrive = 0.3f;
constexpr float kBeforeDoor = 0.7f;
constexpr float kUnendingSeconds = 5.0f;
constexpr float kWitnessDistance = 4.0f;   // a crewmate in view this near the victim would see the body
constexpr float kPatienceSeconds = 6.0f;   // how long a person waits for a victim to be alone

Vec2 Flat(Vec3 v) { return Vec2(v.x, v.z); }
float FlatDistance(Vec3 a, Vec3 b) { return glm::distance(Flat(a), Flat(b)); }
}  // namespace

bool HumanPlay::Begin(float now) {
  if (!scan_.Gather()) return false;
  const std::size_t n = scan_.crew.size();
  lastSeenAt_.assign(n, Vec3(0.0f));
  lastSeenTime_.assign(n, -1.0f);
  aliveBefore_.assign(n, true);
  spots_.clear();
  for (const TaskObject* spot : Runtime::Get().FindAll<TaskObject>()) spots_.push_back(spot->transform().position());
  spotChecked_.assign(spots_.size(), false);
  follower_.Reset();
  goal_ = Goal::None;
  nextDecision_ = now + hand_.Reaction();
  noticed_ = Press{};
  sweeping_ = nullptr;
  startCrew_ = scan_.manager->numCrewmate;
  sweeps_ = 0;
  lastChange_ = huntSince_ = now;
  walkedSinceKill_ = true;
  lastTaskBar_ = scan_.manager->currentPercentTask;
  return true;
}

bool HumanPlay::Alive(std::size_t c) const {
  const Crewmate* crewmate = scan_.crew[c].get();
  return crewmate && crewmate->gameObject().activeInHierarchy();
}

bool HumanPlay::InView(Vec3 world) const {
  const Camera* camera = Camera::main();
  if (!camera) return false;
  const Vec3 p = camera->WorldToScreenPoint(world);
  const float w = float(Screen::width()), h = float(Screen::height());
  return p.z > 0.0f && p.x >= w * kViewMargin && p.x <= w * (1 - kViewMargin) && p.y >= h * kViewMargin &&
         p.y <= h * (1 - kViewMargin);
}

// A body is in sight on the screen, or known by its broom marker wherever it lies.
bool HumanPlay::BodyInView(std::size_t b) const {
  const Body* body = scan_.bodies[b].get();
  if (!body || !scan_.BodyShown(*body)) return false;
  return (body->marker && body->marker->activeInHierarchy()) || InView(LevelScan::BodyPlace(*body));
}

// What the screen shows this frame: the crewmates in view, the task spots looked at.
void HumanPlay::Look(float now) {
  for (std::size_t c = 0; c < scan_.crew.size(); ++c) {
    if (!Alive(c)) continue;
    const Vec3 at = scan_.crew[c]->transform().position();
    if (!InView(at)) continue;
    lastSeenAt_[c] = at;
    lastSeenTime_[c] = now;
  }
  const Vec3 player = scan_.player->transform().position();
  for (std::size_t s = 0; s < spots_.size(); ++s)
    if (FlatDistance(spots_[s], player) < kSpotSeenDistance && InView(spots_[s])) spotChecked_[s] = true;
}

// Kills, finished sweeps and task progress, for the report and the watchdog.
void HumanPlay::Count(float now) {
  for (std::size_t c = 0; c < aliveBefore_.size(); ++c) {
    const bool alive = Alive(c);
    if (aliveBefore_[c] && !alive) {
      lastChange_ = huntSince_ = now;
      walkedSinceKill_ = false;
    }
    aliveBefore_[c] = alive;
  }
  if (scan_.manager->currentPercentTask != lastTaskBar_) {
    lastTaskBar_ = scan_.manager->currentPercentTask;
    lastChange_ = now;
  }
  if (sweeping_.id().generation != 0 && !sweeping_) ++sweeps_;
  const Player& player = *scan_.player;
  sweeping_ = player.IsSweeping() ? player.targetBroom : Ref<GameObject>();
}

std::size_t HumanPlay::NearestCrewInView(Vec3 from) const {
  std::size_t best = kNone;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t c = 0; c < scan_.crew.size(); ++c) {
    if (!Alive(c)) continue;
    const Vec3 at = scan_.crew[c]->transform().position();
    if (!InView(at)) continue;
    if (const float d = FlatDistance(at, from); d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}

std::size_t HumanPlay::NearestBodyInView(Vec3 from) const {
  if (scan_.manager->level < Player::kBroomFromLevel) return kNone;
  std::size_t best = kNone;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t b = 0; b < scan_.bodies.size(); ++b) {
    if (!BodyInView(b)) continue;
    if (const float d = FlatDistance(LevelScan::BodyPlace(*scan_.bodies[b]), from); d < bestDistance) {
      bestDistance = d;
      best = b;
    }
  }
  return best;
}

std::size_t HumanPlay::LatestLostSight(float now) const {
  std::size_t best = kNone;
  for (std::size_t c = 0; c < scan_.crew.size(); ++c) {
    if (!Alive(c) || lastSeenTime_[c] < 0.0f || now - lastSeenTime_[c] > kMemorySeconds) continue;
    if (best == kNone || lastSeenTime_[c] > lastSeenTime_[best]) best = c;
  }
  return best;
}

// The nearest task spot not looked at yet; once all have been, the round starts again.
std::size_t HumanPlay::NearestUncheckedSpot(Vec3 from) {
  if (spots_.empty()) return kNone;
  if (std::find(spotChecked_.begin(), spotChecked_.end(), false) == spotChecked_.end())
    spotChecked_.assign(spots_.size(), false);
  std::size_t best = kNone;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t s = 0; s < spots_.size(); ++s) {
    if (spotChecked_[s]) continue;
    if (const float d = FlatDistance(spots_[s], from); d < bestDistance) {
      bestDistance = d;
      best = s;
    }
  }
  return best;
}

// A person settles on where to go next only now and then: a known body is swept first, then the
// nearest crewmate in view is chased, then the one last lost from view, else the nearest task
// spot not yet looked at. A closed door in the way is opened on the way there.
void HumanPlay::Decide(float now) {
  nextDecision_ = now + hand_.Reaction();
  const Vec3 player = scan_.player->transform().position();
  if (const std::size_t body = NearestBodyInView(player); body != kNone) {
    goal_ = Goal::Body;
    goalIndex_ = body;
    goalAt_ = LevelScan::BodyPlace(*scan_.bodies[body]);
  } else if (const std::size_t crew = NearestCrewInView(player); crew != kNone) {
    goal_ = Goal::Crewmate;
    goalIndex_ = crew;
    goalAt_ = scan_.crew[crew]->transform().position();
  } else if (const std::size_t lost = LatestLostSight(now); lost != kNone) {
    goal_ = Goal::LastSeen;
    goalIndex_ = lost;
    goalAt_ = lastSeenAt_[lost];
  } else if (const std::size_t spot = NearestUncheckedSpot(player); spot != kNone) {
    goal_ = Goal::Spot;
    goalIndex_ = spot;
    goalAt_ = spots_[spot];
  } else {
    goal_ = Goal::None;
    return;
  }
  GoToDoorIfBlocked(player);
}

std::size_t HumanPlay::NearestClosedDoor(Vec3 from) const {
  std::size_t best = kNone;
  float bestDistance = std::numeric_limits<float>::max();
  for (std::size_t d = 0; d < scan_.doors.size(); ++d) {
    const Door* door = scan_.doors[d].get();
    if (!door || door->isOpen) continue;
    if (const float distance = FlatDistance(door->transform().position(), from); distance < bestDistance) {
      bestDistance = distance;
      best = d;
    }
  }
  return best;
}

// No way leads to the goal while a door is shut: the nearest closed door is opened first, from
// the side of it the player can walk to.
void HumanPlay::GoToDoorIfBlocked(Vec3 from) {
  if (NavMesh::FindPath(from, goalAt_, corners_)) return;
  const std::size_t door = NearestClosedDoor(from);
  if (door == kNone) return;
  const auto [one, other] = scan_.DoorSides(door, kBeforeDoor);
  goal_ = Goal::Door;
  goalIndex_ = door;
  goalAt_ = NavMesh::FindPath(from, one, corners_) ? one : other;
}

// Another crewmate in view stands near the victim: a body left there would soon be found.
bool HumanPlay::Watched(std::size_t victim) const {
  const Vec3 at = scan_.crew[victim]->transform().position();
  for (std::size_t c = 0; c < scan_.crew.size(); ++c) {
    if (c == victim || !Alive(c)) continue;
    const Vec3 other = scan_.crew[c]->transform().position();
    if (InView(other) && FlatDistance(other, at) < kWitnessDistance) return true;
  }
  return false;
}

// The button a person would press now: an armed kill button in view (the chased crewmate's
// first) of a crewmate nobody watches, or of any once the wait for that has gone on too long;
// else an armed broom button.
HumanPlay::Press HumanPlay::Pressable(float now) const {
  Press press;
  const bool impatient = now - huntSince_ > kPatienceSeconds;
  for (std::size_t c = 0; c < scan_.crew.size(); ++c) {
    const Crewmate* crewmate = scan_.crew[c].get();
    if (!Alive(c) || !crewmate->buttonKill || !crewmate->buttonKill->OnClick || !walkedSinceKill_) continue;
    if (!impatient && Watched(c)) continue;
    if (press.kind == Press::Kind::None || (goal_ == Goal::Crewmate && goalIndex_ == c)) press = {Press::Kind::Kill, c};
  }
  if (press.kind != Press::Kind::None) return press;
  if (goal_ == Goal::Door) {
    const Door* door = scan_.doors[goalIndex_].get();
    if (door && !door->isOpen && door->buttonDoor && door->buttonDoor->OnClick) return {Press::Kind::Door, goalIndex_};
  }
  if (scan_.manager->level < Player::kBroomFromLevel) return press;
  for (std::size_t b = 0; b < scan_.bodies.size(); ++b) {
    const Body* body = scan_.bodies[b].get();
    if (body && scan_.BodyShown(*body) && body->buttonBroom && body->buttonBroom->OnClick) return {Press::Kind::Broom, b};
  }
  return press;
}

std::optional<Vec2> HumanPlay::PressPoint(const Press& press) const {
  switch (press.kind) {
    case Press::Kind::Kill:
      return ScreenTargets::TapPoint(*scan_.crew[press.index]->buttonKill, Constant::TAG_BUTTON_KILL);
    case Press::Kind::Broom:
      return ScreenTargets::TapPoint(*scan_.bodies[press.index]->buttonBroom, Constant::TAG_BUTTON_BROOM);
    case Press::Kind::Door:
      return ScreenTargets::TapPoint(*scan_.doors[press.index]->buttonDoor, Constant::TAG_BUTTON_DOOR);
    case Press::Kind::None:
      break;
  }
  return std::nullopt;
}

// A button is pressed a reaction time after it was first seen armed; a press that missed is
// tried again after another one.
std::optional<BotAction> HumanPlay::Respond(float now) {
  const Press press = Pressable(now);
  const std::optional<Vec2> point = PressPoint(press);
  if (!point) {
    noticed_ = Press{};
    return std::nullopt;
  }
  if (!(press == noticed_)) {
    noticed_ = press;
    pressAt_ = now + hand_.Reaction();
  }
  if (now < pressAt_) return std::nullopt;
  pressAt_ = now + hand_.Reaction();
  return BotAction::Tap(hand_.TapNear(*point));
}

BotAction HumanPlay::Walk(float now) {
  const Vec3 player = scan_.player->transform().position();
  float arrive = kSpotArrive;
  switch (goal_) {
    case Goal::None:
      return BotAction::LetGo();
    case Goal::Crewmate:
      arrive = kCrewArrive;
      break;
    case Goal::Body:
      arrive = kBodyArrive;
      break;
    case Goal::LastSeen:
      arrive = kLastSeenArrive;
      if (FlatDistance(player, goalAt_) <= arrive) lastSeenTime_[goalIndex_] = -1.0f;
      break;
    case Goal::Spot:
      if (FlatDistance(player, goalAt_) <= arrive) spotChecked_[goalIndex_] = true;
      break;
    case Goal::Door:
      arrive = kDoorArrive;
      break;
  }
  const Vec2 steer = follower_.Steer(player, goalAt_, arrive, now);
  if (Magnitude(steer) <= 0.0f) return BotAction::LetGo();
  walkedSinceKill_ = true;
  return BotAction::Steer(hand_.Aim(steer, now));
}

BotAction HumanPlay::Frame(float now) {
  Count(now);
  Look(now);
  const Player& player = *scan_.player;
  if (player.target || player.targetBroom) return BotAction::LetGo();
  if (now >= nextDecision_) Decide(now);
  if (const auto press = Respond(now)) return *press;
  return Walk(now);
}

bool HumanPlay::Unending(float now) const {
  for (std::size_t c = 0; c < scan_.crew.size(); ++c)
    if (Alive(c)) return false;
  return now - lastChange_ > kUnendingSeconds;
}

}  // namespace ch
