#pragma once
#include <string>

namespace ch {

// One cosmetic item, as shipped in a catalogue and as kept in the player's saved lists.
// The members are written in this order.
struct ItemData {
  int id = 0;  // within its kind; 0 is never an item (an equipped 0 means nothing)
  std::string name;  // the icon's name in the atlases, and the bonus item's identity
  bool unlocked = false;
  int price = 0;
  int numAds = 0;  // catalogue: videos that unlock it; saved: videos still to watch
  int numAdsWatched = 0;

  template <class V>
  void VisitFields(V& v) {
    v("id", id);
    v("name", name);
    v("unlocked", unlocked);
    v("price", price);
    v("numAds", numAds);
    v("numAdsWatched", numAdsWatched);
  }
};

}  // namespace ch
