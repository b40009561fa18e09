#pragma once
#include <optional>
#include <vector>

#include "app/bot/BotAction.h"
#include "app/bot/BotPlanner.h"
#include "app/bot/CrewForecast.h"
#include "app/bot/LegCache.h"
#include "app/bot/LevelScan.h"
#include "app/bot/LevelStrategy.h"
#include "app/bot/WayFinder.h"

namespace ch {

// Plays a running level with perfect knowledge of the crew's routes: follows the planner's order
// of kills and sweeps, walks (or takes a door or a vent) to the next one, taps its button when the
// planner judges the moment right, and keeps count of what it did.
class LevelPlay : public LevelStrategy {
 public:
  bool Begin(float now) override;
  BotAction Frame(float now) override;

  const LevelScan& scan() const override { return scan_; }
  int kills() const override { return startCrew_ - scan_.manager->numCrewmate; }
  int sweeps() const override { return sweeps_; }
  int ventTrips() const override { return way_.ventTrips(); }
  bool Unending(float now) const override;

 private:
  void Watch(float now);
  void Replan(float now);
  void BuildInput(float now);
  bool Jammed(std::size_t c, float now) const;
  float Detour(Vec3 to);
  bool InPlainReach(Vec3 to);
  std::optional<BotAction> KillTap(float now);
  bool KillPays(std::size_t victim, float now);
  bool GivingUp(float now) const;
  std::optional<BotAction> BroomTap();
  bool PlannedSweep(std::size_t body) const;
  BotAction Pursue(float now);
  BotAction Nudge(BotAction toward);
  std::size_t ArmedVictim() const;
  bool Alive(std::size_t c) const;

  LevelScan scan_;
  LegCache legs_;
  BotPlanner planner_;
  WayFinder way_;
  PlanInput input_;
  std::vector<CrewForecast> forecasts_;
  std::vector<std::size_t> crewBody_;
  std::vector<bool> alive_;
  std::vector<Vec3> stillAt_;     // where each crewmate was when it last got on
  std::vector<float> stillSince_;
  std::vector<bool> doorOpen_;
  std::vector<Vec3> corners_;
  float nextPlan_ = 0;
  bool dirty_ = true;
  bool needsNudge_ = false;
  int nudgeFrames_ = 0;
  Ref<GameObject> sweeping_;
  std::size_t checkedVictim_ = PlanInput::kNone;
  float checkedAt_ = -1.0f;
  bool checkedPays_ = false;
  int startCrew_ = 0;
  float lastChange_ = 0;  // the last kill or task done
  float lastTaskBar_ = 0;
  int sweeps_ = 0;
};

}  // namespace ch
