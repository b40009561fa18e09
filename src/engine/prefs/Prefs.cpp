/*
 * Hands out the preferences held by the installed Services, which must be set before the first
 * call.
 */
#include "platform/prefs.h"

#include <cassert>

#include "platform/Services.h"

namespace ch {

Prefs& Prefs::Get() {
  assert(Services::Get().prefs && "Prefs::Get() with no prefs in the installed Services");
  return *Services::Get().prefs;
}

}  // namespace ch
