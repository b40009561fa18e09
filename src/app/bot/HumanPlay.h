#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "app/bot/HumanHand.h"
#include "app/bot/LevelStrategy.h"
#include "app/bot/PathFollower.h"

namespace ch {

// Plays a running level at a person's pace and with a person's knowledge: it knows only what has
// been on the screen (where a crewmate was last seen, never where it is going), looks for the crew
// by walking from task spot to task spot, chases the nearest crewmate in view, waits a while for it
// to be out of the others' sight, and taps a kill or broom button a reaction time after it
// appeared, a few pixels off. From the broom level on it sweeps a body it knows of (one in view,
// or one whose broom marker says it lies in the crew's way) before anything else. It walks only,
// opening a closed door that stands between it and where it wants to go; it never rides a vent
// or closes a door, the tricks a new player has not learnt yet.
class HumanPlay : public LevelStrategy {
 public:
  explicit HumanPlay(unsigned long long seed) : hand_(seed) {}

  bool Begin(float now) override;
  BotAction Frame(float now) override;

  const LevelScan& scan() const override { return scan_; }
  int kills() const override { return startCrew_ - scan_.manager->numCrewmate; }
  int sweeps() const override { return sweeps_; }
  int ventTrips() const override { return 0; }
  bool Unending(float now) const override;

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // A button a press could reach: a crewmate's kill button or a body's broom button.
  struct Press {
    enum class Kind { None, Kill, Broom, Door };
    Kind kind = Kind::None;
    std::size_t index = kNone;
    bool operator==(const Press&) const = default;
  };
  enum class Goal { None, Crewmate, Body, LastSeen, Spot, Door };

  void Look(float now);
  void Count(float now);
  bool InView(Vec3 world) const;
  bool Alive(std::size_t c) const;
  bool BodyInView(std::size_t b) const;
  void Decide(float now);
  std::size_t NearestCrewInView(Vec3 from) const;
  std::size_t NearestBodyInView(Vec3 from) const;
  std::size_t LatestLostSight(float now) const;
  std::size_t NearestUncheckedSpot(Vec3 from);
  std::size_t NearestClosedDoor(Vec3 from) const;
  void GoToDoorIfBlocked(Vec3 from);
  bool Watched(std::size_t victim) const;
  Press Pressable(float now) const;
  std::optional<Vec2> PressPoint(const Press& press) const;
  std::optional<BotAction> Respond(float now);
  BotAction Walk(float now);

  LevelScan scan_;
  HumanHand hand_;
  PathFollower follower_;
  std::vector<Vec3> corners_;
  std::vector<Vec3> lastSeenAt_;     // per crewmate
  std::vector<float> lastSeenTime_;  // per crewmate; negative: never seen or given up
  std::vector<bool> aliveBefore_;
  std::vector<Vec3> spots_;
  std::vector<bool> spotChecked_;
  Goal goal_ = Goal::None;
  std::size_t goalIndex_ = kNone;
  Vec3 goalAt_{0.0f};
  float nextDecision_ = 0;
  Press noticed_;
  float pressAt_ = 0;
  Ref<GameObject> sweeping_;
  int startCrew_ = 0;
  int sweeps_ = 0;
  float lastChange_ = 0;
  float huntSince_ = 0;  // the level's start or the last kill
  // The player walks on after a kill before the knife strikes again, as the player's controls ask.
  bool walkedSinceKill_ = true;
  float lastTaskBar_ = 0;
};

}  // namespace ch
