/*
 * Forwards frame rate and quit requests to the one Runtime, which must exist before these are
 * called.
 */
#include "platform/scene/Application.h"

#include "platform/scene/Runtime.h"

namespace ch {

void Application::SetTargetFrameRate(int fps) { Runtime::Get().SetTargetFrameRate(fps); }
int Application::targetFrameRate() { return Runtime::Get().targetFrameRate(); }
void Application::Quit(int exitCode) { Runtime::Get().RequestQuit(exitCode); }

}  // namespace ch
