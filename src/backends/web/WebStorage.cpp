/*
 * Forwards Persist to the page's script, which does the actual writing.
 */
#include "backends/web/WebStorage.h"

#include <emscripten.h>

namespace ch {

namespace {
EM_JS(void, PersistDataFolder, (), { Module.crewhunt.persist(); });
}  // namespace

void WebStorage::Persist() { PersistDataFolder(); }

}  // namespace ch
