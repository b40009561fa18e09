#pragma once
// Opens web addresses in a new browser tab (without handing it this page). Only http and https
// addresses are opened; anything else is refused with a log line.
#include <string>

#include "platform/web.h"

namespace ch {

class WebLinkOpener final : public WebOpener {
 public:
  void OpenURL(const std::string& address) override;
};

}  // namespace ch
