/*
 * OpenURL asks IsWebAddress before any JavaScript runs; OpenInNewTab then decodes the C string
 * within the call, so the pointer need only live that long.
 */
#include "backends/web/WebLinkOpener.h"

#include <emscripten.h>

#include "platform/scene.h"

namespace ch {

namespace {
EM_JS(void, OpenInNewTab, (const char* address), { window.open(UTF8ToString(address), "_blank", "noopener"); });
}  // namespace

void WebLinkOpener::OpenURL(const std::string& address) {
  if (!IsWebAddress(address)) {
    Log::Warning("web: refused to open \"", address, "\": only http and https addresses are opened");
    return;
  }
  Log::Info("web: open ", address);
  OpenInNewTab(address.c_str());
}

}  // namespace ch
