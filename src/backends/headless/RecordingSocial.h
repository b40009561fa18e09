#pragma once
#include <functional>

#include "platform/social.h"

namespace ch {

// A test double of the social SDK: counts initialisations and activations; the initialisation
// completes when the test says so, successfully or not.
class RecordingSocial final : public SocialService {
 public:
  int initCalls = 0;
  int activations = 0;

  void Init(std::function<void()> onInitComplete) override {
    ++initCalls;
    pending_ = std::move(onInitComplete);
  }
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override { ++activations; }

  void CompleteInit(bool succeeded) {
    initialized_ = succeeded;
    if (pending_) pending_();
  }

 private:
  std::function<void()> pending_;
  bool initialized_ = false;
};

}  // namespace ch
