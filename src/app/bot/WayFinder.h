#pragma once
#include <cstddef>
#include <vector>

#include "app/bot/BotAction.h"
#include "app/bot/LevelScan.h"
#include "app/bot/PathFollower.h"
#include "app/bot/VentRide.h"

namespace ch {

// Takes the player to a goal the quickest way it sees: walking the navigation mesh, through a
// closed door that it opens on the way, or underground from a vent to a linked one when that
// saves time.
class WayFinder {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  void Reset(const LevelScan& scan);
  // One frame towards `goal`, stopping within `arrive` of it.
  BotAction Toward(Vec3 goal, float arrive, float now);
  // One frame inside the vents.
  BotAction InVent(float now) { return ride_.Inside(now); }
  int ventTrips() const { return ride_.trips(); }

 private:
  struct Choice {
    enum class Kind { Walk, Vent, Door };
    Kind kind = Kind::Walk;
    float seconds = 0;
    std::size_t entry = kNone, exit = kNone, door = kNone;
    int arrow = 0;
    Vec3 doorSide{0.0f};
  };

  void Choose(Vec3 at, Vec3 goal, float now);
  // Seconds of walking from `from` to `to`, or none when the mesh does not join them.
  std::optional<float> WalkSeconds(Vec3 from, Vec3 to);
  void ConsiderVents(Vec3 at, Vec3 goal, Choice& best);
  void ConsiderDoors(Vec3 at, Vec3 goal, Choice& best);
  // The points in front of and behind a door's doorway.
  std::pair<Vec3, Vec3> DoorSides(std::size_t door) const;
  BotAction ThroughDoor(Vec3 at, float now);
  int ArmedDoors() const;
  float walkSpeed() const;

  const LevelScan* scan_ = nullptr;
  PathFollower follower_;
  VentRide ride_;
  Choice choice_;
  Vec3 choiceGoal_{0.0f};
  float choiceTime_ = -1.0f;
  float doorSince_ = 0;
  std::vector<Vec3> corners_;
  std::vector<float> exitSeconds_;
};

}  // namespace ch
