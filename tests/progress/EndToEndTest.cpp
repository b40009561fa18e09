/*
 * Starts the built game as a separate process on an empty data directory, then judges it by what
 * it leaves behind. SetUp does the whole run and keeps the exit status and the printed text; the
 * test body only reads. It opens the prefs database, compares the saved lists with the shipped
 * catalogue, checks the drawn bonus item and ends with the log files.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/ParsedList.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "platform/json.h"

namespace ch {
namespace {

namespace fs = std::filesystem;
using test::ParsedList;

// A file that cannot be opened reads as empty text, so a caller that needs the file has to check
// the content or the number of lines.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class FirstHeadlessRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side apart. Removing the directory
    // first clears what an older process with the same id may have left, so the run really is a
    // first one.
    dataDir = fs::temp_directory_path() / ("crewhunt-first-run-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    // The shell opens output.txt before the game starts, so the directory must exist by now. The
    // quotes hold paths with spaces together, and 2>&1 comes after the file so that errors land in
    // it too.
    const std::string command = std::string("'") + CH_BINARY + "' --headless --data-dir '" + dataDir.string() +
                                "' --seconds 3 > '" + (dataDir / "output.txt").string() + "' 2>&1";
    status = std::system(command.c_str());
    output = ReadFile(dataDir / "output.txt");
  }
  void TearDown() override { fs::remove_all(dataDir); }

  fs::path dataDir;
  int status = 0;
  std::string output;
};

TEST_F(FirstHeadlessRun, LeavesTheStartUpProgressTheCatalogueAndAQuietAnalyticsLog) {
  // The shell reports a crash of the game as an exit status of 128 and more.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 128) << output;
  // Until the level scenes exist the run ends on the missing first level, with one message.
  if (fs::exists(fs::path(CH_CONTENT_DIR) / "scenes/Level_1.json")) EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  else EXPECT_NE(output.find("Level_1"), std::string::npos) << output;

  SqlitePrefs prefs(SqlitePrefs::FileIn(dataDir.string()));
  for (const char* key : {"Money", "Bonus", "Level", "Hat", "Skin", "Pet", "CurrentItemBonus", "CurrentTypeBonus",
                          "ListHats", "ListSkins", "ListPets"})
    EXPECT_TRUE(prefs.HasKey(key)) << key;
  EXPECT_EQ(prefs.GetInt("Level"), 1);
  EXPECT_EQ(prefs.GetInt("Money"), 0);

  // The order matters: the stored kind indexes this array further down, with 0 for skins, 1 for
  // hats and 2 for pets.
  const std::pair<const char*, const char*> lists[] = {
      {"ListSkins", "catalogue/skins.json"}, {"ListHats", "catalogue/hats.json"}, {"ListPets", "catalogue/pets.json"}};
  for (const auto& [key, catalogue] : lists) {
    // The shipped file is parsed and written again, so its spacing does not count, only its
    // records.
    const ListItemData shipped = ParsedList(ReadFile(fs::path(CH_CONTENT_DIR) / catalogue), catalogue);
    EXPECT_EQ(prefs.GetString(key), ToJson(shipped)) << key;
  }

  // The default -1 makes a missing key fail the range check, which has to stop the test because
  // `kind` is used as an index next.
  const int kind = prefs.GetInt("CurrentTypeBonus", -1);
  ASSERT_TRUE(kind >= 0 && kind <= 2);
  ListItemData bonusList = ParsedList(prefs.GetString(lists[kind].first), lists[kind].first);
  const std::string bonus = prefs.GetString("CurrentItemBonus");
  auto item = std::find_if(bonusList.data.begin(), bonusList.data.end(), [&](const auto& r) { return r->name == bonus; });
  ASSERT_NE(item, bonusList.data.end()) << bonus;
  // An item can be drawn as the bonus only while it is locked and one video away, and drawing it
  // does not change its record.
  EXPECT_EQ((*item)->numAds, 1);
  EXPECT_FALSE((*item)->unlocked);

  for (const std::string& line : Lines(ReadFile(dataDir / "crewhunt.log")))
    EXPECT_FALSE(line.starts_with("error:") && line.find("analytics") != std::string::npos) << line;
  // rfind from position 0 can match only at the very start, so this asks whether the line begins
  // with the time member.
  for (const std::string& line : Lines(ReadFile(dataDir / "analytics.jsonl")))
    EXPECT_EQ(line.rfind("{\"time\":\"", 0), 0u) << line;

  // One launch must report its activation exactly once.
  std::vector<std::string> activations = Lines(ReadFile(dataDir / "social.jsonl"));
  ASSERT_EQ(activations.size(), 1u);
  EXPECT_NE(activations[0].find("\"event\":\"activate_app\""), std::string::npos);
}

}  // namespace
}  // namespace ch
