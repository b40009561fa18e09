#pragma once
// The ad-mediation service as game code sees it: an integration check, initialisation with the
// app key, whether a rewarded video is ready, showing it, and the video's events. Events always
// arrive on the main thread, at the start of a frame.
#include <algorithm>
#include <cassert>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Services.h"

namespace ch {

struct RewardedVideoEvents {
  std::function<void()> opened;
  std::function<void(const std::string& placement)> clicked;
  std::function<void(const std::string& placement)> rewarded;
  std::function<void()> closed;
};

class AdService {
 public:
  virtual ~AdService() = default;
  static AdService& Get() {
    assert(Services::Get().ads && "AdService::Get() with no ads in the installed Services");
    return *Services::Get().ads;
  }

  virtual void ValidateIntegration() = 0;
  virtual void Init(const std::string& appKey) = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  // Shows the ready video; without one, nothing happens.
  virtual void ShowRewardedVideo() = 0;

  // One set of handlers per subscriber; subscribing again replaces that subscriber's set.
  void Subscribe(const void* subscriber, RewardedVideoEvents events) {
    Unsubscribe(subscriber);
    subscribers_.emplace_back(subscriber, std::move(events));
  }
  void Unsubscribe(const void* subscriber) {
    std::erase_if(subscribers_, [&](const auto& s) { return s.first == subscriber; });
  }
  std::size_t subscriberCount() const { return subscribers_.size(); }

 protected:
  void EmitOpened() {
    for (const auto& [who, e] : Snapshot())
      if (e.opened) e.opened();
  }
  void EmitClicked(const std::string& placement) {
    for (const auto& [who, e] : Snapshot())
      if (e.clicked) e.clicked(placement);
  }
  void EmitRewarded(const std::string& placement) {
    for (const auto& [who, e] : Snapshot())
      if (e.rewarded) e.rewarded(placement);
  }
  void EmitClosed() {
    for (const auto& [who, e] : Snapshot())
      if (e.closed) e.closed();
  }

 private:
  // A handler may subscribe or unsubscribe while the event is being delivered.
  std::vector<std::pair<const void*, RewardedVideoEvents>> Snapshot() const { return subscribers_; }
  std::vector<std::pair<const void*, RewardedVideoEvents>> subscribers_;
};

}  // namespace ch
