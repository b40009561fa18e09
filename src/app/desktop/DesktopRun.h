#pragma once
#include <string>

#include "app/CommandLine.h"

namespace ch {

// Plays in a window: SDL2 window, input and sound, the OpenGL renderer and the procedural art.
// Returns the exit code; without a display it says so in one line and suggests --headless.
int RunDesktop(const CommandLine& options, const std::string& dataDir, const std::string& contentDir);

}  // namespace ch
