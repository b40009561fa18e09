/*
 * Parses the command line and runs the game unless parsing ends it.
 */
#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
  ch::CommandLine options;
  if (int exitCode = 0; !ch::CommandLine::Parse(argc, argv, options, exitCode)) return exitCode;
  return ch::Game::Run(options);
}
