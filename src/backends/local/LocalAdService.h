#pragma once
#include <vector>

#include "platform/ads.h"
#include "platform/scene.h"

namespace ch {

// The local rewarded-video service. After Init a video is ready once it has loaded; showing it
// plays for a fixed time, then pays and closes, and the next video starts loading. Events are
// queued and delivered at the start of the next frame, on the main thread; add the service to
// the runtime's systems. A full-screen panel reads showing() and secondsLeft() and calls Close.
class LocalAdService final : public AdService, public FrameSystem {
 public:
  struct Timing {
    float loadSeconds = 1.0f;   // game time from Init, or from a close, until a video is ready
    float videoSeconds = 3.0f;  // game time a video plays before it pays
  };
  static constexpr const char* kPlacement = "DefaultRewardedVideo";

  explicit LocalAdService(Timing timing);
  LocalAdService() : LocalAdService(Timing{}) {}

  void ValidateIntegration() override;
  void Init(const std::string& appKey) override;
  bool IsRewardedVideoAvailable() const override { return state_ == State::Ready; }
  void ShowRewardedVideo() override;
  void BeginFrame() override;

  bool showing() const { return state_ == State::Showing; }
  float secondsLeft() const;
  // How much of the video has played, 0 to 1.
  float progress() const;
  // Closed before the end: the video pays nothing.
  void Close();
  // The player tapped the video's call to action: the clicked event follows.
  void Click();

 private:
  enum class State { Uninitialised, Loading, Ready, Showing };
  enum class Event { Opened, Clicked, Rewarded, Closed };

  void StartLoading();
  void Advance();
  void Deliver();

  Timing timing_;
  State state_ = State::Uninitialised;
  float readyAt_ = 0;
  float endsAt_ = 0;
  std::vector<Event> queued_;
  std::vector<Event> delivering_;
};

}  // namespace ch
