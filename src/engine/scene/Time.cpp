/*
 * Answers time queries from the clock in the installed Services, looked up afresh on each call, so
 * a clock must be installed before the first query.
 */
#include "platform/scene/Time.h"

#include <cassert>

#include "platform/Services.h"
#include "platform/scene/Clock.h"

namespace ch {

Clock& Time::clock() {
  assert(Services::Get().clock && "Time or Random with no clock in the installed Services");
  return *Services::Get().clock;
}

float Time::deltaTime() { return clock().deltaTime(); }
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime(); }
float Time::time() { return clock().time(); }
long Time::frameCount() { return clock().frameCount(); }

}  // namespace ch
