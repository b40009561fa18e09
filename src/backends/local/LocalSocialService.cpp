/*
 * Logs app activations to a file once Init has opened it, and holds completion callbacks until
 * BeginFrame.
 */
#include "backends/local/LocalSocialService.h"

namespace ch {

LocalSocialService::LocalSocialService(const std::string& dataDir) : file_(FileIn(dataDir)) {}

std::string LocalSocialService::FileIn(const std::string& dataDir) { return dataDir + "/social.jsonl"; }

void LocalSocialService::Init(std::function<void()> onInitComplete) {
  if (!initialized_) {
    initialized_ = file_.Open();
    if (!initialized_) Log::Error("social: cannot write ", file_.path(), "; the SDK stays uninitialised");
  }
  // Queued even when the file could not be opened, so a callback must ask IsInitialized for the
  // outcome.
  if (onInitComplete) callbacks_.push_back(std::move(onInitComplete));
}

void LocalSocialService::ActivateApp() {
  if (initialized_) file_.Append(EventFile::Line(EventFile::Clock::now(), kActivation, {}));
}

void LocalSocialService::BeginFrame() {
  if (callbacks_.empty()) return;
  std::vector<std::function<void()>> due;
  // A callback may call Init again: its new callback waits for the next frame.
  due.swap(callbacks_);
  for (const auto& callback : due) callback();
}

}  // namespace ch
