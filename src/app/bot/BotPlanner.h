#pragma once
#include <cstddef>
#include <vector>

#include "app/bot/BotPlan.h"
#include "app/bot/CrewForecast.h"

namespace ch {

// What the planner knows of the level at one moment.
struct PlanInput {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  struct ShownBody {
    std::size_t index;  // in the level's list of bodies
    Vec3 place;
  };

  Vec3 player{0.0f};
  float walkSpeed = 5;  // units per second at full deflection
  float reach = 2;      // how near a crewmate must be for its kill button to arm
  float taskBar = 0;
  bool canSweep = false;
  float findRadius = 1;
  std::vector<const CrewForecast*> crew;  // none: dead
  // How much longer than the straight line the way from the player to each crewmate is.
  std::vector<float> detour;
  std::vector<std::size_t> crewBody;  // the body each crewmate leaves, or kNone
  std::vector<ShownBody> bodies;
};

// Chooses the order of kills (and, from level 20, sweeps) that finishes the level soonest
// without a full task bar or a found body, by playing candidate orders forward on the crew's
// forecasts: each crewmate first, the rest by who is reached first or who finishes a task first,
// and the first kill either as soon as possible or where no one will pass its body.
class BotPlanner {
 public:
  static constexpr float kKillDelay = 0.2f;    // from reaching a crewmate to its death
  static constexpr float kAttackBusy = 0.6f;   // until the player walks on
  static constexpr float kSweepSeconds = 5.0f;
  static constexpr float kApproachSpeed = 10.0f;

  const BotPlan& Plan(const PlanInput& input);
  // The level played on with crewmate `victim` killed right now and the rest as the planner
  // would order them.
  const BotPlan& KillNow(const PlanInput& input, std::size_t victim);
  const BotPlan& best() const { return best_; }

 private:
  enum class Order { Nearest, Deadline };
  // Why the last evaluated order loses: a crewmate finds a body (left by `owner`, none for one
  // shown from the start), or a crewmate's task fills the bar.
  struct Cause {
    std::size_t finder = PlanInput::kNone;
    std::size_t owner = PlanInput::kNone;
    std::size_t filler = PlanInput::kNone;
  };
  struct Event {
    float time;
    float percent;
    std::size_t crew;
  };
  struct SimBody {
    std::size_t index;
    Vec3 place;
    float since;
    std::size_t owner;  // the crewmate it was, or kNone
    bool sweep;
    float gone;
  };

  // Plays the level on with crewmate `first` reached at `firstReach` and the rest in `order`.
  void Simulate(std::size_t first, float firstReach, Order order, BotPlan& out);
  // Plays the current order on.
  void Evaluate(BotPlan& out);
  void PlayOrder(BotPlan& out);
  void SweepShownBodies(Vec3& pos, float& t, BotPlan& out);
  bool SweepsShownBodies() const;
  bool MendOrder();
  void RunOrder(BotPlan& out);
  void ChooseOrder(std::size_t first, Order order);
  bool MarkFoundBodies(BotPlan& out);
  void Judge(BotPlan& out);
  // When the player, leaving `from` at `t0`, can reach crewmate `c`.
  float Intercept(std::size_t c, Vec3 from, float t0) const;
  float Walk(Vec3 from, Vec3 to, float detour) const;
  // The first time from `earliest` on when crewmate `c` stands where no one else will pass.
  float QuietMoment(std::size_t c, float earliest) const;
  float NextCompletion(std::size_t c) const;
  bool Alive(std::size_t c) const { return c < input_->crew.size() && input_->crew[c] != nullptr; }

  const PlanInput* input_ = nullptr;
  BotPlan best_;
  BotPlan trial_;
  BotPlan now_;
  BotPlan mended_;
  BotPlan late_;
  bool sweepLate_ = false;
  float findMargin_ = 0;
  Cause cause_;
  std::vector<std::size_t> order_;
  std::vector<std::size_t> kept_;
  std::vector<float> killTime_;
  float firstReach_ = 0;
  std::vector<SimBody> bodies_;
  std::vector<BotPlan::Step> sweepsFirst_;
  std::vector<Event> events_;
};

}  // namespace ch
