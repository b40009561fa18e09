#pragma once
#include <string>
#include <vector>

#include "platform/web.h"

namespace ch {

// A test double of the web opener: records every address it is asked to open.
class RecordingWeb final : public WebOpener {
 public:
  std::vector<std::string> opened;
  void OpenURL(const std::string& address) override { opened.push_back(address); }
};

}  // namespace ch
