#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace ch::test {
namespace {

namespace fs = std::filesystem;

// Game code, backends and the rest of the engine reach JSON through platform/json.h, so the
// library stays one implementation behind one interface.
TEST(JsonLibrary, OnlyTheEngineJsonFolderIncludesTheParser) {
  const fs::path src = fs::path(CH_CONTENT_DIR).parent_path() / "src";
  const std::regex include(R"(^\s*#\s*include\s*[<"]nlohmann/)");
  std::vector<std::string> outside;
  std::size_t inside = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      if (!std::regex_search(line, include)) continue;
      const std::string file = fs::relative(entry.path(), src).string();
      if (file.starts_with("engine/json/") && entry.path().extension() == ".cpp") {
        ++inside;
      } else {
        outside.push_back(file);
      }
      break;
    }
  }
  EXPECT_THAT(outside, ::testing::IsEmpty());
  EXPECT_GT(inside, 0u) << "the JSON implementation moved; update this check";
}

}  // namespace
}  // namespace ch::test
