#include "app/bot/BotPlanner.h"

#include <algorithm>

namespace ch {

namespace {
constexpr float kTapLatency = 2.0f / 60.0f;   // a frame to see the button armed, one to tap it
constexpr float kFullBar = 1.0f - 1e-4f;
constexpr float kQuietStep = 0.5f;
constexpr float kQuietWindow = 20.0f;
constexpr float kQuietMargin = 1.15f;         // a body is given a wider berth than it needs
constexpr int kInterceptRounds = 6;
constexpr int kSweepRounds = 4;
constexpr float kLaterDetour = 1.3f;          // for ways the planner does not measure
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
        quiet = !input_->crew[d]->FirstWithin(place, input_->findRadius * kQuietMargin, t + kKillDelay);
    if (quiet) return t;
  }
  return -1.0f;
}

void BotPlanner::ChooseOrder(std::size_t first, float firstTime, Order order) {
  order_.clear();
  order_.push_back(first);
  Vec3 pos = input_->player;
  float t = std::max(Intercept(first, pos, 0.0f), firstTime);
  pos = input_->crew[first]->PositionAt(t);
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

void BotPlanner::RunOrder(BotPlan& out) {
  out.steps.clear();
  std::fill(killTime_.begin(), killTime_.end(), BotPlan::kNever);
  Vec3 pos = input_->player;
  float t = 0.0f;
  for (SimBody& body : bodies_) {
    if (body.owner != PlanInput::kNone || !body.sweep) continue;
    t += Walk(pos, body.place, kLaterDetour) + kSweepSeconds;
    pos = body.place;
    body.gone = t;
    out.steps.push_back({BotPlan::Step::Kind::Sweep, body.index, t, body.place});
  }
  out.endTime = 0.0f;
  for (std::size_t i = 0; i < order_.size(); ++i) {
    const std::size_t c = order_[i];
    float reached = Intercept(c, pos, t);
    if (i == 0) reached = std::max(reached, forcedTime_.empty() ? 0.0f : forcedTime_.front());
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
  }
}

// A body is found by the first living crewmate whose way passes it before the body is swept.
// From level 20 on, a body that would be found is swept; false when nothing more can be swept.
bool BotPlanner::MarkFoundBodies(BotPlan& out) {
  bool marked = false;
  float found = BotPlan::kNever;
  for (SimBody& body : bodies_) {
    if (body.since == BotPlan::kNever) continue;
    for (std::size_t d = 0; d < input_->crew.size(); ++d) {
      if (d == body.owner || !Alive(d)) continue;
      const auto seen = input_->crew[d]->FirstWithin(body.place, input_->findRadius, body.since);
      if (!seen || *seen >= killTime_[d] || *seen >= body.gone) continue;
      if (input_->canSweep && !body.sweep && body.index != PlanInput::kNone) {
        body.sweep = true;
        marked = true;
      }
      found = std::min(found, *seen);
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
        if (done.time < killTime_[c]) events_.push_back(done);
  std::sort(events_.begin(), events_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  float bar = input_->taskBar;
  out.barAtEnd = bar;
  for (const CrewForecast::Completion& done : events_) {
    bar += done.percent;
    if (done.time < out.endTime) out.barAtEnd = bar;
    if (bar >= kFullBar) {
      out.failTime = std::min(out.failTime, done.time);
      break;
    }
  }
  out.wins = out.failTime > out.endTime;
}

void BotPlanner::Simulate(std::size_t first, float firstTime, Order order, BotPlan& out) {
  ChooseOrder(first, firstTime, order);
  forcedTime_.assign(1, firstTime);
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

const BotPlan& BotPlanner::Plan(const PlanInput& input) {
  input_ = &input;
  best_ = BotPlan{};
  best_.failTime = -1.0f;
  for (std::size_t c = 0; c < input.crew.size(); ++c) {
    if (!Alive(c)) continue;
    for (Order order : {Order::Nearest, Order::Deadline}) {
      Simulate(c, 0.0f, order, trial_);
      if (trial_.BetterThan(best_)) best_ = trial_;
    }
    const float soonest = Intercept(c, input.player, 0.0f);
    const float quiet = QuietMoment(c, soonest);
    if (quiet > soonest) {
      Simulate(c, quiet, Order::Nearest, trial_);
      if (trial_.BetterThan(best_)) best_ = trial_;
    }
  }
  return best_;
}

const BotPlan& BotPlanner::KillNow(const PlanInput& input, std::size_t victim) {
  input_ = &input;
  Simulate(victim, 0.0f, Order::Nearest, now_);
  return now_;
}

}  // namespace ch
