#pragma once
#include <functional>
#include <string>
#include <vector>

#include "backends/local/EventFile.h"
#include "platform/scene.h"
#include "platform/social.h"

namespace ch {

// The local social SDK: app activations go to social.jsonl in the data directory. The
// initialisation callback is delivered at the start of the next frame, on the main thread;
// add the service to the runtime's systems.
class LocalSocialService final : public SocialService, public FrameSystem {
 public:
  static constexpr const char* kActivation = "activate_app";

  explicit LocalSocialService(const std::string& dataDir);
  static std::string FileIn(const std::string& dataDir);

  void Init(std::function<void()> onInitComplete) override;
  bool IsInitialized() const override { return initialized_; }
  void ActivateApp() override;
  void BeginFrame() override;

 private:
  EventFile file_;
  bool initialized_ = false;
  std::vector<std::function<void()>> callbacks_;
};

}  // namespace ch
