/*
 * Checks an address, then logs it or starts a child process for it, keeping the process id until
 * the child has exited and been collected.
 */
#include "backends/local/LocalWebOpener.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/scene.h"

extern char** environ;

namespace ch {

LocalWebOpener::~LocalWebOpener() { ReapFinished(); }

void LocalWebOpener::OpenURL(const std::string& address) {
  ReapFinished();
  // Tested before the mode, so log-only mode refuses the same addresses.
  if (!IsWebAddress(address)) {
    Log::Warning("web: refused to open \"", address, "\": only http and https addresses are opened");
    return;
  }
  if (mode_ == Mode::LogOnly) {
    Log::Info("web: open ", address);
    return;
  }
  Launch(address);
}

void LocalWebOpener::Launch(const std::string& address) {
  std::string program = "xdg-open";
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // The error number is the return value, not errno.
  int error = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
  if (error != 0) {
    Log::Error("web: could not start xdg-open: ", std::strerror(error));
    return;
  }
  children_.push_back(child);
}

// xdg-open hands over to the browser and exits; collect it so no zombie is left behind.
void LocalWebOpener::ReapFinished() {
  // With WNOHANG the call returns 0 while the child runs, so that id is kept; its own id once it
  // has exited, or -1 on an error, removes it.
  std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace ch
