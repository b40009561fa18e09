/*
 * Compares the seconds of three ways to a goal, a plain walk, a pair of linked vents and a closed
 * door, and turns the winner into one steer or tap per frame. Toward drives it: it calls Choose
 * when the kept choice is unset, stale or its vent ride is over, then acts on choice_. Choose
 * measures the walk first, lets the vent and door passes replace it, and plans or cancels ride_ to
 * match. Reset must come first, as it supplies the scan.
 */
#include "app/bot/WayFinder.h"

#include <algorithm>

#include "app/bot/ScreenTargets.h"
#include "platform/navigation.h"
#include "progress/Constant.h"

namespace ch {

namespace {
constexpr float kNever = 1e9f;
constexpr float kChooseSeconds = 0.5f;
constexpr float kGoalMoved = 1.5f;
constexpr float kVentSeconds = 1.0f;    // drop in, take the arrow, glide, climb out
constexpr float kDoorSeconds = 0.3f;
constexpr float kWorthIt = 1.0f;        // seconds a door or a vent must save over walking
constexpr float kShortWalk = 1.5f;      // seconds of walking not worth looking for a shortcut
constexpr float kCommitted = 8.0f;      // seconds after which an unfinished door or vent way is dropped
constexpr float kDoorPatience = 1.5f;
constexpr float kBeforeDoorway = 0.7f;  // how far in front of a doorway the player stands
constexpr float kVentArrive = 0.3f;
}  // namespace

void WayFinder::Reset(const LevelScan& scan) {
  scan_ = &scan;
  follower_.Reset();
  ride_.Reset(scan);
  choice_ = Choice{};
  choiceTime_ = -1.0f;
}

// Units per second: a speed of 200 with a fixed step of 0.02 s gives 4. The floor of 0.1 keeps the
// divisions by it finite for a player with no speed.
float WayFinder::walkSpeed() const { return std::max(scan_->player->speed * Time::fixedDeltaTime(), 0.1f); }

std::optional<float> WayFinder::WalkSeconds(Vec3 from, Vec3 to) {
  if (!NavMesh::FindPath(from, to, corners_)) return std::nullopt;
  return NavMesh::PathLength(corners_) / walkSpeed();
}

void WayFinder::Choose(Vec3 at, Vec3 goal, float now) {
  choiceGoal_ = goal;
  choiceTime_ = now;
  Choice best;
  const auto walk = WalkSeconds(at, goal);
  best.seconds = walk ? *walk : kNever;
  if (best.seconds > kShortWalk) {
    ConsiderVents(at, goal, best);
    ConsiderDoors(at, goal, best);
  }
  choice_ = best;
  if (best.kind == Choice::Kind::Vent) ride_.Plan(best.entry, best.exit, best.arrow, now);
  else ride_.Cancel();
  doorSince_ = now;
}

void WayFinder::ConsiderVents(Vec3 at, Vec3 goal, Choice& best) {
  const auto& vents = scan_->vents;
  exitSeconds_.assign(vents.size(), -1.0f);
  // Seconds taken off the walk to an entry, as its button is tapped from a distance: a reach of 2
  // at 1.4 units per second takes off 1 second.
  const float armedEarly = scan_->radarReach * 0.7f / walkSpeed();
  for (std::size_t a = 0; a < vents.size(); ++a) {
    if (!vents[a]) continue;
    const auto in = WalkSeconds(at, vents[a]->transform().position());
    if (!in) continue;
    const float toEntry = std::max(0.0f, *in - armedEarly);
    const auto& links = vents[a]->ventNeighbour;
    for (std::size_t i = 0; i < links.size(); ++i) {
      const auto b = static_cast<std::size_t>(std::find(vents.begin(), vents.end(), links[i]) - vents.begin());
      if (b >= vents.size() || ride_.Blocked(a, static_cast<int>(i))) continue;
      // The walk from an exit to the goal is measured once per pass and shared by the entries that
      // link to it; -1 marks one not measured yet. An unreachable exit holds 1e9, too much to win.
      if (exitSeconds_[b] < 0.0f) exitSeconds_[b] = WalkSeconds(vents[b]->transform().position(), goal).value_or(kNever);
      const float seconds = toEntry + kVentSeconds + exitSeconds_[b];
      if (seconds + kWorthIt < best.seconds)
        best = Choice{Choice::Kind::Vent, seconds, a, b, kNone, static_cast<int>(i), Vec3(0.0f)};
    }
  }
}

void WayFinder::ConsiderDoors(Vec3 at, Vec3 goal, Choice& best) {
  for (std::size_t d = 0; d < scan_->doors.size(); ++d) {
    const Door* door = scan_->doors[d].get();
    if (!door || door->isOpen) continue;
    const auto [one, other] = DoorSides(d);
    for (const auto& [near, far] : {std::pair{one, other}, std::pair{other, one}}) {
      const auto before = WalkSeconds(at, near);
      // Saves the second path search when reaching the near side already rules the door out:
      // against a 6 s walk, a near side 5 s away gives 5 + 0.3 + 1 = 6.3.
      if (!before || *before + kDoorSeconds + kWorthIt >= best.seconds) continue;
      const auto after = WalkSeconds(far, goal);
      if (!after) continue;
      const float seconds = *before + kDoorSeconds + Distance(near, far) / walkSpeed() + *after;
      if (seconds + kWorthIt < best.seconds) best = Choice{Choice::Kind::Door, seconds, kNone, kNone, d, 0, near};
    }
  }
}

std::pair<Vec3, Vec3> WayFinder::DoorSides(std::size_t door) const { return scan_->DoorSides(door, kBeforeDoorway); }

int WayFinder::ArmedDoors() const {
  int armed = 0;
  for (const Ref<Door>& door : scan_->doors)
    if (door && door->buttonDoor && door->buttonDoor->OnClick) ++armed;
  return armed;
}

BotAction WayFinder::ThroughDoor(Vec3 at, float now) {
  const Door* door = scan_->doors[choice_.door].get();
  if (!door || door->isOpen) {
    // The door is open or gone: the plain walk resumes in this frame and the next Toward chooses
    // afresh.
    choiceTime_ = -1.0f;
    return BotAction::Steer(follower_.Steer(at, choiceGoal_, 0.0f, now));
  }
  const ButtonDoor* button = door->buttonDoor.get();
  // Taps once this is the only armed door; 1.5 s after the choice it taps even with others armed.
  // Until then, or with no tap point, it walks to the near side.
  if (button && button->OnClick && (ArmedDoors() == 1 || now - doorSince_ > kDoorPatience))
    if (const auto point = ScreenTargets::TapPoint(*button, Constant::TAG_BUTTON_DOOR)) return BotAction::Tap(*point);
  return BotAction::Steer(follower_.Steer(at, choice_.doorSide, 0.2f, now));
}

BotAction WayFinder::Toward(Vec3 goal, float arrive, float now) {
  const Vec3 at = scan_->player->transform().position();
  const bool walking = choice_.kind == Choice::Kind::Walk;
  // A walk is reconsidered after 0.5 s or when the goal has moved over 1.5, while a door or vent
  // way is kept for up to 8 s even if the goal moves, so the player does not turn back halfway.
  const bool stale = walking ? now - choiceTime_ >= kChooseSeconds || Distance(goal, choiceGoal_) > kGoalMoved
                             : now - choiceTime_ >= kCommitted;
  const bool rideOver = choice_.kind == Choice::Kind::Vent && !ride_.planned();
  if (choiceTime_ < 0.0f || stale || rideOver) Choose(at, goal, now);
  switch (choice_.kind) {
    case Choice::Kind::Vent: {
      if (const auto tap = ride_.EnterTap(now)) return *tap;
      return BotAction::Steer(follower_.Steer(at, scan_->vents[choice_.entry]->transform().position(), kVentArrive, now));
    }
    case Choice::Kind::Door:
      return ThroughDoor(at, now);
    case Choice::Kind::Walk:
      break;
  }
  return BotAction::Steer(follower_.Steer(at, goal, arrive, now));
}

}  // namespace ch
