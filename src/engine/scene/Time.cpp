#include "platform/scene/Time.h"

#include "platform/scene/Runtime.h"

namespace ch {

float Time::deltaTime() { return Runtime::Get().deltaTime(); }
float Time::unscaledDeltaTime() { return Runtime::Get().unscaledDeltaTime(); }
float Time::time() { return Runtime::Get().time(); }
long Time::frameCount() { return Runtime::Get().frameCount(); }

}  // namespace ch
