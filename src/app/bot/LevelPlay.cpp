#include "app/bot/LevelPlay.h"

#include <algorithm>

#include "app/bot/ScreenTargets.h"
#include "platform/navigation.h"
#include "progress/Constant.h"

namespace ch {

namespace {
constexpr float kPlanSeconds = 0.25f;
constexpr float kKillCheckSeconds = 0.1f;
constexpr float kHoldDistance = 1.2f;      // how near the player keeps to a crewmate it waits on
constexpr float kCloseIn = 2.0f;           // beyond the radar, heads for the crewmate itself
constexpr float kGoalArrive = 0.5f;
constexpr int kNudgeFrames = 3;
constexpr float kUnreachedDetour = 1.6f;
constexpr float kLateEnd = 1.0f;           // seconds a kill now may cost against the plan
constexpr float kEarlyFail = 0.5f;
constexpr float kGiveUpSeconds = 30.0f;
constexpr float kUnendingSeconds = 5.0f;
constexpr float kJamSeconds = 3.0f;
constexpr float kJamDistance = 0.5f;      // a crewmate that moves less than this is not getting on
constexpr float kSidestep = 1.5f;         // past the target, away from another armed crewmate
constexpr float kPlainDetour = 1.05f;      // a way this close to the straight line has no wall in it
constexpr float kPlainSlack = 0.2f;
}  // namespace

bool LevelPlay::Begin(float now) {
  if (!scan_.Gather()) return false;
  const std::size_t n = scan_.crew.size();
  legs_.Reset(n);
  way_.Reset(scan_);
  forecasts_.assign(n, CrewForecast{});
  crewBody_.assign(n, PlanInput::kNone);
  alive_.assign(n, true);
  for (std::size_t c = 0; c < n; ++c) alive_[c] = Alive(c);
  stillSince_.assign(n, now);
  stillAt_.clear();
  for (const Ref<Crewmate>& c : scan_.crew) stillAt_.push_back(c->transform().position());
  for (std::size_t c = 0; c < n; ++c)
    if (const Body* body = scan_.BodyOf(*scan_.crew[c]))
      for (std::size_t b = 0; b < scan_.bodies.size(); ++b)
        if (scan_.bodies[b].get() == body) crewBody_[c] = b;
  doorOpen_.clear();
  for (const Ref<Door>& door : scan_.doors) doorOpen_.push_back(door && door->isOpen);
  nextPlan_ = now;
  dirty_ = true;
  needsNudge_ = false;
  sweeping_ = nullptr;
  checkedVictim_ = PlanInput::kNone;
  startCrew_ = scan_.manager->numCrewmate;
  lastChange_ = now;
  lastTaskBar_ = scan_.manager->currentPercentTask;
  sweeps_ = 0;
  return true;
}

bool LevelPlay::Alive(std::size_t c) const {
  const Crewmate* crewmate = scan_.crew[c].get();
  return crewmate && crewmate->gameObject().activeInHierarchy();
}

// Kills, finished sweeps and doors that changed since the last frame.
void LevelPlay::Watch(float now) {
  for (std::size_t c = 0; c < alive_.size(); ++c) {
    const bool alive = Alive(c);
    if (alive_[c] && !alive) {
      lastChange_ = now;
      needsNudge_ = true;
      nudgeFrames_ = 0;
      dirty_ = true;
    }
    alive_[c] = alive;
    const Vec3 at = scan_.crew[c]->transform().position();
    if (Distance(at, stillAt_[c]) > kJamDistance) {
      stillAt_[c] = at;
      stillSince_[c] = now;
    }
  }
  if (scan_.manager->currentPercentTask != lastTaskBar_) {
    lastTaskBar_ = scan_.manager->currentPercentTask;
    lastChange_ = now;
  }
  const Player& player = *scan_.player;
  if (sweeping_.id().generation != 0 && !sweeping_) {
    ++sweeps_;
    dirty_ = true;
  }
  sweeping_ = player.IsSweeping() ? player.targetBroom : Ref<GameObject>();
  for (std::size_t d = 0; d < doorOpen_.size(); ++d) {
    const bool open = scan_.doors[d] && scan_.doors[d]->isOpen;
    if (open != doorOpen_[d]) {
      legs_.Forget();
      dirty_ = true;
    }
    doorOpen_[d] = open;
  }
}

float LevelPlay::Detour(Vec3 to) {
  const Vec3 from = scan_.player->transform().position();
  const float straight = Distance(Vec3(from.x, 0, from.z), Vec3(to.x, 0, to.z));
  if (straight < 0.5f) return 1.0f;
  if (!NavMesh::FindPath(from, to, corners_)) return kUnreachedDetour;
  return std::max(1.0f, NavMesh::PathLength(corners_) / straight);
}

// A crewmate that has not got anywhere for a while, though not at work, is jammed: against
// another in a narrow place, or in front of a closed door.
bool LevelPlay::Jammed(std::size_t c, float now) const {
  const Crewmate& crewmate = *scan_.crew[c];
  const bool working = crewmate.canvasTask && crewmate.canvasTask->activeInHierarchy();
  return crewmate.IsActivated() && !working && now - stillSince_[c] > kJamSeconds;
}

void LevelPlay::BuildInput(float now) {
  const Player& player = *scan_.player;
  input_.player = player.transform().position();
  input_.walkSpeed = std::max(player.speed * Time::fixedDeltaTime(), 0.1f);
  input_.reach = scan_.radarReach;
  input_.taskBar = scan_.manager->currentPercentTask;
  input_.canSweep = scan_.manager->level >= Player::kBroomFromLevel;
  input_.findRadius = scan_.findRadius;
  input_.crewBody = crewBody_;
  const std::size_t n = scan_.crew.size();
  input_.crew.assign(n, nullptr);
  input_.detour.assign(n, 1.0f);
  for (std::size_t c = 0; c < n; ++c) {
    if (!Alive(c)) continue;
    forecasts_[c].Build(*scan_.crew[c], c, legs_, Jammed(c, now));
    input_.crew[c] = &forecasts_[c];
    input_.detour[c] = Detour(scan_.crew[c]->transform().position());
  }
  input_.bodies.clear();
  for (std::size_t b = 0; b < scan_.bodies.size(); ++b)
    if (const Body* body = scan_.bodies[b].get(); body && scan_.BodyShown(*body))
      input_.bodies.push_back({b, LevelScan::BodyPlace(*body)});
}

void LevelPlay::Replan(float now) {
  BuildInput(now);
  planner_.Plan(input_);
  nextPlan_ = now + kPlanSeconds;
  dirty_ = false;
}

// Of several armed kill buttons, one tap makes the crewmate of the last one to run the target.
std::size_t LevelPlay::ArmedVictim() const {
  std::size_t victim = PlanInput::kNone;
  for (std::size_t c = 0; c < scan_.crew.size(); ++c) {
    const Crewmate* crewmate = scan_.crew[c].get();
    if (Alive(c) && crewmate->buttonKill && crewmate->buttonKill->OnClick) victim = c;
  }
  return victim;
}

// A kill now is taken unless the plan shows a clearly better moment: a body no one finds, or a
// task bar that does not fill first.
bool LevelPlay::KillPays(std::size_t victim, float now) {
  if (victim == checkedVictim_ && now - checkedAt_ < kKillCheckSeconds) return checkedPays_;
  Replan(now);
  const BotPlan& best = planner_.best();
  const BotPlan& kill = planner_.KillNow(input_, victim);
  bool worse = false;
  if (best.wins) worse = !kill.wins || kill.endTime > best.endTime + kLateEnd;
  else worse = !kill.wins && kill.failTime < best.failTime - kEarlyFail && !GivingUp(now);
  checkedVictim_ = victim;
  checkedAt_ = now;
  checkedPays_ = !worse;
  return checkedPays_;
}

bool LevelPlay::Unending(float now) const {
  for (std::size_t c = 0; c < scan_.crew.size(); ++c)
    if (Alive(c)) return false;
  return now - lastChange_ > kUnendingSeconds;
}

// With no way left to win and nothing happening for a long while, a player takes the best shot
// there is, and the level ends one way or the other.
bool LevelPlay::GivingUp(float now) const { return now - lastChange_ > kGiveUpSeconds; }

// A tap sends the player in a straight line, through walls too; the bot taps only with nothing
// but floor between, as a player who can see the crewmate would, so the player never lands off
// the floor.
bool LevelPlay::InPlainReach(Vec3 to) {
  const Vec3 from = scan_.player->transform().position();
  const float straight = Distance(Vec3(from.x, 0, from.z), Vec3(to.x, 0, to.z));
  if (!NavMesh::FindPath(from, to, corners_)) return false;
  return NavMesh::PathLength(corners_) <= straight * kPlainDetour + kPlainSlack;
}

std::optional<BotAction> LevelPlay::KillTap(float now) {
  const std::size_t victim = ArmedVictim();
  if (victim == PlanInput::kNone || !InPlainReach(scan_.crew[victim]->transform().position())) return std::nullopt;
  if (!KillPays(victim, now)) return std::nullopt;
  const auto point = ScreenTargets::TapPoint(*scan_.crew[victim]->buttonKill, Constant::TAG_BUTTON_KILL);
  if (!point) return std::nullopt;
  return BotAction::Tap(*point);
}

bool LevelPlay::PlannedSweep(std::size_t body) const {
  for (const BotPlan::Step& step : planner_.best().steps)
    if (step.kind == BotPlan::Step::Kind::Sweep && step.index == body) return true;
  return false;
}

std::optional<BotAction> LevelPlay::BroomTap() {
  if (!input_.canSweep) return std::nullopt;
  std::size_t armed = PlanInput::kNone;
  for (std::size_t b = 0; b < scan_.bodies.size(); ++b) {
    const Body* body = scan_.bodies[b].get();
    if (body && scan_.BodyShown(*body) && body->buttonBroom && body->buttonBroom->OnClick) armed = b;
  }
  if (armed == PlanInput::kNone || !PlannedSweep(armed)) return std::nullopt;
  if (!InPlainReach(LevelScan::BodyPlace(*scan_.bodies[armed]))) return std::nullopt;
  const auto point = ScreenTargets::TapPoint(*scan_.bodies[armed]->buttonBroom, Constant::TAG_BUTTON_BROOM);
  if (!point) return std::nullopt;
  return BotAction::Tap(*point);
}

BotAction LevelPlay::Pursue(float now) {
  const BotPlan::Step* step = planner_.best().first();
  if (!step) return BotAction::LetGo();
  if (step->kind == BotPlan::Step::Kind::Sweep) {
    const Body* body = scan_.bodies[step->index].get();
    if (!body) return BotAction::LetGo();
    return way_.Toward(LevelScan::BodyPlace(*body), kGoalArrive, now);
  }
  const Crewmate* crewmate = scan_.crew[step->index].get();
  if (!crewmate || !Alive(step->index)) return BotAction::LetGo();
  const Vec3 here = crewmate->transform().position();
  const Vec3 player = scan_.player->transform().position();
  // A tap would go to a later crewmate whose button is armed too: step round the target to
  // leave the other one out of reach.
  const std::size_t other = ArmedVictim();
  if (other != PlanInput::kNone && other != step->index && crewmate->buttonKill->OnClick) {
    Vec3 away = here - scan_.crew[other]->transform().position();
    away.y = 0.0f;
    if (Magnitude(away) > 1e-3f) return way_.Toward(here + glm::normalize(away) * kSidestep, 0.2f, now);
  }
  if (Distance(Vec3(player.x, 0, player.z), Vec3(here.x, 0, here.z)) <= scan_.radarReach + kCloseIn)
    return way_.Toward(here, kHoldDistance, now);
  return way_.Toward(step->place, kGoalArrive, now);
}

// After a kill the player walks on before it can be sent at another crewmate.
BotAction LevelPlay::Nudge(BotAction toward) {
  if (++nudgeFrames_ >= kNudgeFrames) needsNudge_ = false;
  if (toward.kind == BotAction::Kind::Steer && Magnitude(toward.value) > 0.0f) return toward;
  return BotAction::Steer(Vec2(0.0f, 0.5f));
}

BotAction LevelPlay::Frame(float now) {
  Watch(now);
  const Player& player = *scan_.player;
  if (player.IsInVent()) return way_.InVent(now);
  if (player.target || player.targetBroom) return BotAction::LetGo();
  if (dirty_ || now >= nextPlan_) Replan(now);
  if (const auto broom = BroomTap()) return *broom;
  if (needsNudge_) return Nudge(Pursue(now));
  if (const auto kill = KillTap(now)) return *kill;
  return Pursue(now);
}

}  // namespace ch
