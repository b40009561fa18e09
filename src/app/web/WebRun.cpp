#include "app/web/WebRun.h"

#include "app/web/WebSession.h"
#include "backends/web/WebMainLoop.h"

namespace ch {

int RunWeb(const CommandLine& options, const std::string& dataDir, const std::string& contentDir) {
  // On the heap: the stack that called this is given up to the browser.
  auto* session = new WebSession(options, dataDir, contentDir);
  if (int exitCode = session->Start(); exitCode != 0) {
    delete session;
    return exitCode;
  }
  WebMainLoop::Run([session] { return session->Frame(); },
                   [session] {
                     session->Finish();
                     delete session;
                   });
}

}  // namespace ch
