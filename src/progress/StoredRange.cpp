/*
 * Brings numbers into their allowed ranges and describes what was wrong. Values are clamped as
 * long long and narrowed afterwards, so a sum too large for int still lands on the nearest bound.
 */
#include "progress/StoredRange.h"

#include <algorithm>

namespace ch {

int StoredRange::Nearest(long long value) const {
  return static_cast<int>(std::clamp<long long>(value, lowest, highest));
}

std::string StoredRange::Describe() const { return std::to_string(lowest) + " to " + std::to_string(highest); }

std::string StoredRange::HoldItemCounts(ListItemData& list, const StoredRange& watched) {
  std::string first;
  auto hold = [&](const ItemData& record, const char* field, int& value, const StoredRange& range) {
    if (range.Holds(value)) return;
    // Only the first bad value is described, before it is overwritten, but every one is corrected.
    // An empty result means nothing changed.
    if (first.empty())
      first = std::string(field) + " " + std::to_string(value) + " for \"" + record.name + "\", outside " +
              range.Describe();
    value = range.Nearest(value);
  };
  for (const auto& record : list.data) {
    hold(*record, "price", record->price, kPriceRange);
    hold(*record, "numAds", record->numAds, kVideosLeftRange);
    hold(*record, "numAdsWatched", record->numAdsWatched, watched);
  }
  return first;
}

}  // namespace ch
