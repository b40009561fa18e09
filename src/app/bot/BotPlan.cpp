#include "app/bot/BotPlan.h"

namespace ch {

bool BotPlan::BetterThan(const BotPlan& other) const {
  if (wins != other.wins) return wins;
  if (wins) return endTime < other.endTime;
  return failTime > other.failTime;
}

}  // namespace ch
