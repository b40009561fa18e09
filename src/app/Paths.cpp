#include "app/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace ch {

namespace fs = std::filesystem;

std::string Paths::DataDir(const std::string& requested) {
  if (!requested.empty()) return requested;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/crewhunt";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/crewhunt";
}

std::string Paths::ContentDir(const std::string& requested) {
  if (!requested.empty()) return requested;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    fs::path beside = exe.parent_path() / "content";
    if (fs::is_directory(beside, ec)) return beside.string();
  }
  return "content";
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
