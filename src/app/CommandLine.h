#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ch {

// The parsed command line of crewhunt.
struct CommandLine {
  bool headless = false;
  bool bench = false;
  bool autoplay = false;         // a bot plays through the real input path
  int levels = 1;                // with autoplay: levels to play (each attempt counts)
  std::optional<float> seconds;  // stop after this much game time
  unsigned long long seed = 1;
  std::string dataDir;           // empty: the default data directory
  std::string contentDir;        // empty: the folder beside the binary
  std::string screenshot;        // desktop: save a PNG of the last frame here
  std::string language;          // empty: the system locale's
  std::optional<std::array<int, 4>> safeArea;  // insets in pixels: top, right, bottom, left
  bool fps = false;              // show the frame-time overlay from the start
  std::string tourDir;           // desktop: save every screen into this folder, then quit
  std::vector<std::string> prefsCommand;  // "prefs ..." arguments, when that tool is asked for

  // Fills `out`; on --help, or a bad flag with one message, returns false with the exit code.
  static bool Parse(int argc, char** argv, CommandLine& out, int& exitCode);
  static const char* Usage();
};

}  // namespace ch
