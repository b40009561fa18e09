#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/web.h"

namespace ch {

// Opens web addresses with xdg-open, started directly (no shell, so nothing in the address is
// ever interpreted). Without a desktop it only logs the address.
class LocalWebOpener final : public WebOpener {
 public:
  enum class Mode { Launch, LogOnly };
  explicit LocalWebOpener(Mode mode) : mode_(mode) {}
  ~LocalWebOpener() override;
  LocalWebOpener(const LocalWebOpener&) = delete;
  LocalWebOpener& operator=(const LocalWebOpener&) = delete;

  void OpenURL(const std::string& address) override;

 private:
  void Launch(const std::string& address);
  void ReapFinished();

  Mode mode_;
  std::vector<pid_t> children_;
};

}  // namespace ch
