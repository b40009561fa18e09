#include "platform/prefs.h"

#include <cassert>

namespace ch {

namespace {
Prefs* gPrefs = nullptr;
}  // namespace

Prefs& Prefs::Get() {
  assert(gPrefs && "Prefs::Get() before Prefs::Install(): the app installs a store at start-up");
  return *gPrefs;
}

void Prefs::Install(Prefs* prefs) { gPrefs = prefs; }

}  // namespace ch
