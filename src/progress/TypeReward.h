#pragma once

namespace ch {

// What a rewarded video pays when it has been watched to the end.
enum class TypeReward { None = 0, Money = 1, Item = 2, ItemBonus = 3 };

}  // namespace ch
