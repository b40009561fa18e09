#pragma once
#include <string>

#include "app/Platform.h"
#include "backends/headless/HeadlessAudio.h"
#include "backends/headless/HeadlessInput.h"
#include "backends/local/LocalWebOpener.h"

namespace ch {

// The platform of a run without a window: a scripted pointer (or the autoplay bot), recorded
// sound, addresses logged instead of opened.
class HeadlessPlatform {
 public:
  // `pointer` feeds the frames' input (the autoplay bot); without one the script does.
  HeadlessPlatform(const std::string& dataDir, const std::string& contentDir, unsigned long long seed,
                   InputSource* pointer = nullptr)
      : platform_(dataDir, contentDir, seed,
                  PlatformDevices{pointer ? *pointer : input_, audio_, web_, {}}) {}

  Runtime& runtime() { return platform_.runtime(); }
  HeadlessInput& input() { return input_; }

 private:
  HeadlessInput input_;
  HeadlessAudio audio_;
  LocalWebOpener web_{LocalWebOpener::Mode::LogOnly};
  Platform platform_;  // last, so it goes first
};

}  // namespace ch
