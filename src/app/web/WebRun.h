#pragma once
#include <string>

#include "app/CommandLine.h"

namespace ch {

// Plays in the browser page: the desktop's SDL2 window, input and sound and its OpenGL renderer
// on the page's canvas, the frames handed to the browser, the data folder in IndexedDB.
// Returns only when the game cannot start (with the exit code); otherwise the browser runs it.
int RunWeb(const CommandLine& options, const std::string& dataDir, const std::string& contentDir);

}  // namespace ch
