#pragma once
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <filesystem>

#include "content/ProceduralContent.h"
#include "platform/scene.h"

namespace ch::test {

// The procedural content is made once per test binary: it lives in the process's asset store.
inline void BuildContentOnce() {
  static const bool built = (ProceduralContent::Build(CH_CONTENT_DIR), true);
  (void)built;
}

// Every string value of `field` in the game's scene and template files.
inline std::set<std::string> NamesInContent(const std::string& field) {
  std::set<std::string> names;
  std::regex single("\"" + field + "\"\\s*:\\s*\"([^\"]*)\"");
  std::regex list("\"" + field + "\"\\s*:\\s*\\[([^\\]]*)\\]");
  std::regex item("\"([^\"]*)\"");
  for (const char* folder : {"scenes", "templates"})
    for (const auto& entry : std::filesystem::directory_iterator(std::string(CH_CONTENT_DIR) + "/" + folder)) {
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      std::string s = text.str();
      for (std::sregex_iterator m(s.begin(), s.end(), single), end; m != end; ++m) names.insert((*m)[1]);
      for (std::sregex_iterator m(s.begin(), s.end(), list), end; m != end; ++m) {
        std::string inner = (*m)[1];
        for (std::sregex_iterator i(inner.begin(), inner.end(), item); i != end; ++i) names.insert((*i)[1]);
      }
    }
  return names;
}

}  // namespace ch::test
