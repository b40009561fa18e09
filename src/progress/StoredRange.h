#pragma once
#include <string>

#include "progress/Constant.h"
#include "progress/ListItemData.h"

namespace ch {

// The range a stored count keeps, so that the screens can show it and arithmetic on it never
// overflows: sums saturate at the ends, and a stored value outside is damage.
struct StoredRange {
  int lowest;
  int highest;

  bool Holds(long long value) const { return value >= lowest && value <= highest; }
  // The sound value nearest to `value`.
  int Nearest(long long value) const;
  // value + amount, held within the range.
  int Add(int value, long long amount) const { return Nearest(static_cast<long long>(value) + amount); }
  // "0 to 999999999", for messages.
  std::string Describe() const;

  // Holds the price and videos left of every item within their ranges and the videos watched
  // within `watched` (a saved list's range or a catalogue's); names the first that was not
  // ("price -5 for \"Cap\", outside 0 to 999999999"), or gives "" when all were sound.
  static std::string HoldItemCounts(ListItemData& list, const StoredRange& watched);
};

inline constexpr StoredRange kMoneyRange{0, Constant::MAX_MONEY};
inline constexpr StoredRange kBonusRange{0, Constant::MAX_BONUS};
// One past the last level is stored after winning it; play then starts over at level 1.
inline constexpr StoredRange kLevelRange{1, Constant::MAX_LEVEL + 1};
inline constexpr StoredRange kPriceRange{0, Constant::MAX_MONEY};
inline constexpr StoredRange kVideosWatchedRange{0, Constant::MAX_VIDEOS};
// A catalogue says what unlocks an item, not what a player watched: an appended item's count
// becomes the player's own, and the next start-up's merge would take it off the videos left again.
inline constexpr StoredRange kCatalogueWatchedRange{0, 0};
// Below 0 when more videos were watched than the catalogue now asks for.
inline constexpr StoredRange kVideosLeftRange{-Constant::MAX_VIDEOS, Constant::MAX_VIDEOS};

}  // namespace ch
