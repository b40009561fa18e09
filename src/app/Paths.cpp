/*
 * Works out the folders the program uses from an explicit request, the environment or the binary's
 * location, in that order of preference. Only Ensure changes the disk; the others just return a
 * path.
 */
#include "app/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace ch {

namespace fs = std::filesystem;

std::string Paths::DataDir(const std::string& requested) {
  if (!requested.empty()) return requested;
  // A variable that is set but empty counts as unset; otherwise the path would become /crewhunt at
  // the root.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/crewhunt";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/crewhunt";
}

std::string Paths::CacheDir() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/crewhunt";
  const char* home = std::getenv("HOME");
  return home && *home ? std::string(home) + "/.cache/crewhunt" : std::string();
}

std::string Paths::ContentDir(const std::string& requested) {
  if (!requested.empty()) return requested;
  std::error_code ec;
  const std::string beside = BesideBinary("content");
  // With the error code, a missing folder gives false instead of throwing, and the path falls back
  // to the working directory.
  return fs::is_directory(beside, ec) ? beside : "content";
}

std::string Paths::BesideBinary(const std::string& name) {
  std::error_code ec;
  // For a binary at /opt/game/crewhunt, the name content gives /opt/game/content, whatever the
  // working directory is.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? name : (exe.parent_path() / name).string();
}

bool Paths::Ensure(const std::string& dir, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir)) {
    error = "cannot use data folder " + dir + ": " + (ec ? ec.message() : "not a folder");
    return false;
  }
  return true;
}

}  // namespace ch
