#include "app/bot/BotPlan.h"

#include <algorithm>

namespace ch {

namespace {
// A plan that only just works fails in play, where the crew never walks exactly as forecast:
// each second of slack short of this costs as much as two seconds of play.
constexpr float kSafeSlack = 3.0f;
constexpr float kSlackPrice = 2.0f;
}  // namespace

float BotPlan::Cost() const { return endTime + kSlackPrice * std::max(0.0f, kSafeSlack - slack); }

bool BotPlan::BetterThan(const BotPlan& other) const {
  if (wins != other.wins) return wins;
  if (wins) return Cost() < other.Cost();
  return failTime > other.failTime;
}

}  // namespace ch
