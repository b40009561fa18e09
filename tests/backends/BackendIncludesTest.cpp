#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace ch {
namespace {

namespace fs = std::filesystem;

// The quoted includes of one file that name neither the platform nor the backend's own folder.
std::vector<std::string> StrayIncludes(const fs::path& file, const std::string& ownFolder) {
  std::vector<std::string> stray;
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string directive = "#include \"";
    if (line.rfind(directive, 0) != 0) continue;
    std::string target = line.substr(directive.size(), line.find('"', directive.size()) - directive.size());
    if (target.rfind("platform/", 0) == 0 || target.rfind(ownFolder, 0) == 0) continue;
    stray.push_back(file.filename().string() + ":" + std::to_string(number) + " includes " + target);
  }
  return stray;
}

// A backend binds one library to the platform interfaces; the engine, the content and the game
// stay behind those interfaces, so a backend can be swapped without touching them.
TEST(BackendIncludesTest, EveryBackendIncludesOnlyThePlatformAndItsOwnFolder) {
  const fs::path backends = fs::path(CH_CONTENT_DIR).parent_path() / "src" / "backends";
  ASSERT_TRUE(fs::is_directory(backends)) << backends;
  int files = 0;
  for (const fs::directory_entry& folder : fs::directory_iterator(backends)) {
    if (!folder.is_directory()) continue;
    const std::string own = "backends/" + folder.path().filename().string() + "/";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path())) {
      if (!entry.is_regular_file()) continue;
      ++files;
      for (const std::string& stray : StrayIncludes(entry.path(), own)) ADD_FAILURE() << own << stray;
    }
  }
  EXPECT_GT(files, 20) << "the backend sources were not found under " << backends;
}

}  // namespace
}  // namespace ch
