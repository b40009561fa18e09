#pragma once

namespace ch {

// The ad kind sent with ad events, under its name.
enum class TypeAds { Interstitial = 0, Reward = 1, Banner = 2 };

inline const char* NameOf(TypeAds type) {
  switch (type) {
    case TypeAds::Interstitial: return "Interstitial";
    case TypeAds::Reward: return "Reward";
    case TypeAds::Banner: return "Banner";
  }
  return "Reward";
}

}  // namespace ch
