#pragma once
// A scratch folder for one fuzz process, removed at exit.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace ch::fuzz {

inline std::filesystem::path ScratchFolder(const char* name) {
  static const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("crewhunt-fuzz-" + std::to_string(::getpid()));
  static const bool cleaned = [] { return std::atexit([] { std::filesystem::remove_all(root); }) == 0; }();
  (void)cleaned;
  std::filesystem::create_directories(root / name);
  return root / name;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The input up to a line "----", and what follows it ("" when there is none).
inline std::pair<std::string, std::string> SplitAtRule(const std::string& input) {
  const std::string rule = "\n----\n";
  const std::size_t at = input.find(rule);
  if (at == std::string::npos) return {input, ""};
  return {input.substr(0, at), input.substr(at + rule.size())};
}

}  // namespace ch::fuzz
