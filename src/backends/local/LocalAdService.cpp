/*
 * Plays rewarded videos by the game clock alone, as a state machine that goes from loading to
 * ready to showing and back to loading. Calls from the game and the passing of time change the
 * state and queue events; BeginFrame first advances the state, then delivers the queue, so a video
 * that ends this frame also reports this frame.
 */
#include "backends/local/LocalAdService.h"

#include <algorithm>

namespace ch {

namespace {
constexpr std::size_t kQueueCapacity = 8;
}  // namespace

LocalAdService::LocalAdService(Timing timing) : timing_(timing) {
  // Both vectors get room because Deliver swaps their buffers.
  queued_.reserve(kQueueCapacity);
  delivering_.reserve(kQueueCapacity);
}

void LocalAdService::ValidateIntegration() { Log::Info("ads: integration checked: local rewarded-video service"); }

// The key itself is never written to the log.
void LocalAdService::Init(const std::string& appKey) {
  if (state_ != State::Uninitialised) return;
  // The state stays Uninitialised here, so a later Init with a key still works.
  if (appKey.empty()) {
    Log::Error("ads: initialised without an app key; no rewarded video will be offered");
    return;
  }
  Log::Info("ads: initialised");
  StartLoading();
}

void LocalAdService::ShowRewardedVideo() {
  if (state_ != State::Ready) {
    Log::Warning("ads: asked to show a rewarded video while none is ready");
    return;
  }
  state_ = State::Showing;
  endsAt_ = Time::time() + timing_.videoSeconds;
  queued_.push_back(Event::Opened);
}

float LocalAdService::secondsLeft() const { return showing() ? std::max(0.0f, endsAt_ - Time::time()) : 0.0f; }

float LocalAdService::progress() const {
  if (!showing() || timing_.videoSeconds <= 0) return 0.0f;
  // With a 3 second video and 0.75 seconds left this gives 0.75.
  return std::clamp(1.0f - secondsLeft() / timing_.videoSeconds, 0.0f, 1.0f);
}

void LocalAdService::Click() {
  if (showing()) queued_.push_back(Event::Clicked);
}

void LocalAdService::Close() {
  if (!showing()) return;
  queued_.push_back(Event::Closed);
  StartLoading();
}

void LocalAdService::StartLoading() {
  state_ = State::Loading;
  readyAt_ = Time::time() + timing_.loadSeconds;
}

void LocalAdService::BeginFrame() {
  Advance();
  Deliver();
}

void LocalAdService::Advance() {
  const float now = Time::time();
  if (state_ == State::Showing && now >= endsAt_) {
    // The reward is queued ahead of the close, so handlers hear of it first.
    queued_.push_back(Event::Rewarded);
    queued_.push_back(Event::Closed);
    StartLoading();
  }
  // Tested after the branch above, so with a load time of 0 the next video is ready in the same
  // call.
  if (state_ == State::Loading && now >= readyAt_) state_ = State::Ready;
}

// Handlers may show the next video; its events wait for the next frame.
void LocalAdService::Deliver() {
  // Handlers that queue events add to the other vector, never to the one being looped over.
  delivering_.swap(queued_);
  for (Event event : delivering_) {
    switch (event) {
      case Event::Opened: EmitOpened(); break;
      case Event::Clicked: EmitClicked(kPlacement); break;
      case Event::Rewarded: EmitRewarded(kPlacement); break;
      case Event::Closed: EmitClosed(); break;
    }
  }
  delivering_.clear();
}

}  // namespace ch
