#pragma once
#include <string>

#include "app/CommandLine.h"

namespace ch {

// Plays in a window: SDL2 window, input and sound, the OpenGL renderer and the procedural art.
// Returns the exit code; without a display it says so in one line and suggests --headless.
int RunDesktop(const CommandLine& options, const std::string& dataDir, const std::string& contentDir);

}  // namespace ch

// The window part is a module the binary loads only to play in a window, so a headless run
// starts without loading the window, sound and GL libraries. This is its one entry point.
extern "C" int crewhunt_run_desktop(const ch::CommandLine& options, const std::string& dataDir,
                                    const std::string& contentDir);
