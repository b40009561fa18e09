#pragma once
#include "app/CommandLine.h"

namespace ch {

// Picks the backends for the command line, loads the first scene and drives the frames.
class Game {
 public:
  static int Run(const CommandLine& options);
};

}  // namespace ch
