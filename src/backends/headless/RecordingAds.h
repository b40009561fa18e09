#pragma once
#include <string>
#include <vector>

#include "platform/ads.h"

namespace ch {

// A test double of the ad service: records what the game asks of it, and lets a test play the
// service's part by sending the video's events itself, in any order (on the main thread).
class RecordingAds final : public AdService {
 public:
  static constexpr const char* kPlacement = "DefaultRewardedVideo";

  bool ready = true;  // whether a rewarded video is ready
  int integrationChecks = 0;
  std::vector<std::string> initKeys;
  int shows = 0;

  void ValidateIntegration() override { ++integrationChecks; }
  void Init(const std::string& appKey) override { initKeys.push_back(appKey); }
  bool IsRewardedVideoAvailable() const override { return ready; }
  void ShowRewardedVideo() override { ++shows; }

  void SendOpened() { EmitOpened(); }
  void SendClicked() { EmitClicked(kPlacement); }
  void SendRewarded() { EmitRewarded(kPlacement); }
  void SendClosed() { EmitClosed(); }
};

}  // namespace ch
