#include "app/bot/BotPlanner.h"

#include <algorithm>

namespace ch {

namespace {
constexpr float kTapLatency = 2.0f / 60.0f;   // a frame to see the button armed, one to tap it
constexpr float kFullBar = 1.0f - 1e-4f;
constexpr float kQuietStep = 0.5f;
constexpr float kQuietWindow = 20.0f;
// The crew does not walk exactly the forecast ways (they step round each other, and a victim
// walks on while the player closes in), so a body counts as found from a little farther off.
constexpr float kFindMargin = 0.6f;
constexpr float kQuietMargin = 0.4f;          // and a quiet place needs a wider berth still
constexpr float kKillNowMargin = 0.4f;        // as does a kill now that the plan did not ask for
constexpr int kInterceptRounds = 6;
constexpr int kSweepRounds = 4;
constexpr int kMendRounds = 4;
constexpr float kLaterDetour = 1.4f;          // for ways the planner does not measure
}  // namespace

float BotPlanner::Walk(Vec3 from, Vec3 to, float detour) const {
  const float way = Distance(Vec3(from.x, 0, from.z), Vec3(to.x, 0, to.z)) * detour;
  const float reach = input_->reach;
  return std::max(0.0f, way - reach) / input_->walkSpeed + std::min(way, reach) / kApproachSpeed + kTapLatency;
}

// The player is faster than the crew, so going to where the crewmate will be by then settles
// in a few rounds.
float BotPlanner::Intercept(std::size_t c, Vec3 from, float t0) const {
  const CrewForecast& crewmate = *input_->crew[c];
  const bool fromPlayer = from == input_->player && t0 == 0.0f;
  const float detour = fromPlayer ? input_->detour[c] : kLaterDetour;
  float t = t0;
  for (int round = 0; round < kInterceptRounds; ++round) t = t0 + Walk(from, crewmate.PositionAt(t), detour);
  return t;
}

float BotPlanner::NextCompletion(std::size_t c) const {
  for (const CrewForecast::Completion& done : input_->crew[c]->completions())
    if (done.time > 0.0f) return done.time;
  return BotPlan::kNever;
}

float BotPlanner::QuietMoment(std::size_t c, float earliest) const {
  const CrewForecast& victim = *input_->crew[c];
  for (float t = earliest; t <= earliest + kQuietWindow; t += kQuietStep) {
    const Vec3 place = victim.PositionAt(t);
    bool quiet = true;
    for (std::size_t d = 0; d < input_->crew.size() && quiet; ++d)
      if (d != c && Alive(d))
        quiet = !input_->crew[d]->FirstWithin(place, input_->findRadius + kFindMargin + kQuietMargin, t + kKillDelay);
    if (quiet) return t;
  }
  return -1.0f;
}

void BotPlanner::ChooseOrder(std::size_t first, Order order) {
  order_.clear();
  order_.push_back(first);
  float t = firstReach_;
  Vec3 pos = input_->crew[first]->PositionAt(t);
  t += kAttackBusy;
  for (;;) {
    std::size_t next = PlanInput::kNone;
    float nextKey = BotPlan::kNever, nextTime = BotPlan::kNever;
    for (std::size_t c = 0; c < input_->crew.size(); ++c) {
      if (!Alive(c) || std::find(order_.begin(), order_.end(), c) != order_.end()) continue;
      const float reached = Intercept(c, pos, t);
      const float key = order == Order::Nearest ? reached : NextCompletion(c);
      if (next == PlanInput::kNone || key < nextKey || (key == nextKey && reached < nextTime)) {
        next = c;
        nextKey = key;
        nextTime = reached;
      }
    }
    if (next == PlanInput::kNone) return;
    order_.push_back(next);
    pos = input_->crew[next]->PositionAt(nextTime);
    t = nextTime + kAttackBusy;
  }
}

// Bodies shown before the plan that are to be swept, one after the other from `pos`.
void BotPlanner::SweepShownBodies(Vec3& pos, float& t, BotPlan& out) {
  for (SimBody& body : bodies_) {
    if (body.owner != PlanInput::kNone || !body.sweep) continue;
    t += Walk(pos, body.place, kLaterDetour) + kSweepSeconds;
    pos = body.place;
    body.gone = t;
    out.steps.push_back({BotPlan::Step::Kind::Sweep, body.index, t, body.place});
  }
}

void BotPlanner::RunOrder(BotPlan& out) {
  out.steps.clear();
  std::fill(killTime_.begin(), killTime_.end(), BotPlan::kNever);
  Vec3 pos = input_->player;
  float t = 0.0f;
  if (!sweepLate_) SweepShownBodies(pos, t, out);
  out.endTime = 0.0f;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const std::size_t c = order_[i];
    const float reached = i > 0 ? Intercept(c, pos, t) : t > 0.0f ? std::max(firstReach_, Intercept(c, pos, t)) : firstReach_;
    const Vec3 place = input_->crew[c]->PositionAt(reached);
    const float kill = reached + kKillDelay;
    killTime_[c] = kill;
    out.endTime = std::max(out.endTime, kill);
    out.steps.push_back({BotPlan::Step::Kind::Kill, c, kill, place});
    pos = place;
    t = reached + kAttackBusy;
    for (SimBody& body : bodies_) {
      if (body.owner != c) continue;
      body.place = place;
      body.since = kill;
      body.gone = BotPlan::kNever;
      if (!body.sweep) continue;
      t += kSweepSeconds;
      body.gone = t;
      out.steps.push_back({BotPlan::Step::Kind::Sweep, body.index, t, place});
    }
    if (i == 0 && sweepLate_) SweepShownBodies(pos, t, out);
  }
}

// A body is found by the first living crewmate whose way passes it before the body is swept.
// From level 20 on, a body that would be found is swept; false when nothing more can be swept.
bool BotPlanner::MarkFoundBodies(BotPlan& out) {
  bool marked = false;
  float found = BotPlan::kNever;
  cause_ = Cause{};
  out.slack = BotPlan::kNever;
  for (SimBody& body : bodies_) {
    if (body.since == BotPlan::kNever) continue;
    for (std::size_t d = 0; d < input_->crew.size(); ++d) {
      if (d == body.owner || !Alive(d)) continue;
      const auto seen = input_->crew[d]->FirstWithin(body.place, input_->findRadius + findMargin_, body.since);
      if (!seen) continue;
      if (*seen >= killTime_[d] || *seen >= body.gone) {
        out.slack = std::min(out.slack, *seen - std::min(killTime_[d], body.gone));
        continue;
      }
      if (input_->canSweep && !body.sweep && body.index != PlanInput::kNone) {
        body.sweep = true;
        marked = true;
      }
      if (*seen < found) {
        found = *seen;
        cause_.finder = d;
        cause_.owner = body.owner;
      }
    }
  }
  out.failTime = found;
  return marked;
}

void BotPlanner::Judge(BotPlan& out) {
  events_.clear();
  for (std::size_t c = 0; c < input_->crew.size(); ++c)
    if (Alive(c))
      for (const CrewForecast::Completion& done : input_->crew[c]->completions())
        if (done.time < killTime_[c]) events_.push_back({done.time, done.percent, c});
  std::sort(events_.begin(), events_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  float bar = input_->taskBar;
  for (const Event& done : events_) {
    bar += done.percent;
    if (bar >= kFullBar) {
      if (done.time < out.failTime) {
        out.failTime = done.time;
        cause_ = Cause{};
        cause_.filler = done.crew;
      }
      break;
    }
  }
  out.wins = out.failTime > out.endTime;
}

void BotPlanner::PlayOrder(BotPlan& out) {
  bodies_.clear();
  for (const PlanInput::ShownBody& shown : input_->bodies)
    bodies_.push_back({shown.index, shown.place, 0.0f, PlanInput::kNone, false, BotPlan::kNever});
  for (std::size_t c = 0; c < input_->crew.size(); ++c)
    if (Alive(c)) bodies_.push_back({input_->crewBody[c], Vec3(0.0f), BotPlan::kNever, c, false, BotPlan::kNever});
  killTime_.assign(input_->crew.size(), BotPlan::kNever);
  for (int round = 0; round < kSweepRounds; ++round) {
    RunOrder(out);
    if (!MarkFoundBodies(out)) break;
  }
  Judge(out);
}

bool BotPlanner::SweepsShownBodies() const {
  return std::any_of(bodies_.begin(), bodies_.end(),
                     [](const SimBody& body) { return body.owner == PlanInput::kNone && body.sweep; });
}

// Bodies shown before the plan are swept first, or, when that loses, after the first kill (the
// crewmate who would find one may have to go first).
void BotPlanner::Evaluate(BotPlan& out) {
  sweepLate_ = false;
  PlayOrder(out);
  if (out.wins || !SweepsShownBodies()) return;
  sweepLate_ = true;
  PlayOrder(late_);
  if (late_.BetterThan(out)) {
    out = late_;
    return;
  }
  sweepLate_ = false;
  PlayOrder(out);
}

// A losing order is mended where it breaks: the crewmate that would find a body is taken right
// after the kill that leaves it, the one whose task would fill the bar right after the first.
bool BotPlanner::MendOrder() {
  const std::size_t late = cause_.finder != PlanInput::kNone ? cause_.finder : cause_.filler;
  if (late == PlanInput::kNone) return false;
  const auto at = std::find(order_.begin() + 1, order_.end(), late);
  if (at == order_.end()) return false;
  std::size_t slot = 1;
  if (cause_.finder != PlanInput::kNone && cause_.owner != PlanInput::kNone) {
    const auto owner = std::find(order_.begin(), order_.end(), cause_.owner);
    slot = static_cast<std::size_t>(owner - order_.begin()) + 1;
  }
  const auto index = static_cast<std::size_t>(at - order_.begin());
  if (index <= slot) return false;
  order_.erase(at);
  order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(slot), late);
  return true;
}

void BotPlanner::Simulate(std::size_t first, float firstReach, Order order, BotPlan& out) {
  firstReach_ = firstReach;
  ChooseOrder(first, order);
  Evaluate(out);
  for (int round = 0; round < kMendRounds && !out.wins; ++round) {
    kept_ = order_;
    if (!MendOrder()) break;
    Evaluate(mended_);
    if (!mended_.BetterThan(out)) {
      order_ = kept_;
      break;
    }
    out = mended_;
  }
}

const BotPlan& BotPlanner::Plan(const PlanInput& input) {
  input_ = &input;
  findMargin_ = kFindMargin;
  best_.steps.clear();  // kept, not replaced, so that planning reuses its memory
  best_.wins = false;
  best_.endTime = BotPlan::kNever;
  best_.failTime = -1.0f;
  best_.slack = BotPlan::kNever;
  for (std::size_t c = 0; c < input.crew.size(); ++c) {
    if (!Alive(c)) continue;
    const float soonest = Intercept(c, input.player, 0.0f);
    for (Order order : {Order::Nearest, Order::Deadline}) {
      Simulate(c, soonest, order, trial_);
      if (trial_.BetterThan(best_)) best_ = trial_;
    }
    const float quiet = QuietMoment(c, soonest);
    if (quiet > soonest) {
      Simulate(c, quiet, Order::Nearest, trial_);
      if (trial_.BetterThan(best_)) best_ = trial_;
    }
  }
  return best_;
}

// A tap sends the player straight at the victim, through whatever stands between.
const BotPlan& BotPlanner::KillNow(const PlanInput& input, std::size_t victim) {
  input_ = &input;
  const Vec3 at = input.crew[victim]->PositionAt(0.0f);
  const float reach = Distance(Vec3(at.x, 0, at.z), Vec3(input.player.x, 0, input.player.z)) / kApproachSpeed;
  findMargin_ = kFindMargin + kKillNowMargin;
  Simulate(victim, reach + kTapLatency, Order::Nearest, now_);
  findMargin_ = kFindMargin;
  return now_;
}

}  // namespace ch
