// The command line: any arguments (split at NUL bytes) are accepted within the ranges --help
// states, or refused with exit code 2 (0 for --help).
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  std::vector<std::string> args{"crewhunt"};
  std::string arg;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\0') {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += static_cast<char>(data[i]);
    }
  }
  if (!arg.empty()) args.push_back(arg);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  ch::CommandLine options;
  int exitCode = -1;
  if (!ch::CommandLine::Parse(static_cast<int>(args.size()), argv.data(), options, exitCode)) {
    if (exitCode != 0 && exitCode != 2) std::abort();
    return 0;
  }
  if (options.levels < 1 || options.levels > 1000000) std::abort();
  if (options.seconds && !(std::isfinite(*options.seconds) && *options.seconds > 0 && *options.seconds <= 86400))
    std::abort();
  return 0;
}
