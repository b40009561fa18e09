#pragma once
#include <string>

namespace ch {

// Where crewhunt keeps its data and finds its content.
class Paths {
 public:
  // --data-dir, else $XDG_DATA_HOME/crewhunt, else ~/.local/share/crewhunt.
  static std::string DataDir(const std::string& requested);
  // $XDG_CACHE_HOME/crewhunt, else ~/.cache/crewhunt: what the game can make again, kept to start
  // faster. Empty when there is no home to put it in.
  static std::string CacheDir();
  // --content, else the content folder beside the binary, else ./content.
  static std::string ContentDir(const std::string& requested);
  // The file `name` beside the binary (its own folder when /proc cannot tell).
  static std::string BesideBinary(const std::string& name);
  // Creates the folder and its parents; false with a message when that fails.
  static bool Ensure(const std::string& dir, std::string& error);
};

}  // namespace ch
