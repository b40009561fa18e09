#pragma once
// Runs the real crewhunt binary with --autoplay on a data directory and reads what it leaves:
// its table of rows, the saved preferences and the analytics log.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace ch::test {

namespace fs = std::filesystem;

struct PlayedRow {
  int level = 0;
  std::string result;
  int money = 0;
};

struct AnalyticsEvent {
  std::string event;
  int level = 0;
};

inline std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The number of level scenes the content holds, counted from Level_1 without a gap.
inline int ShippedLevelCount() {
  int count = 0;
  while (fs::exists(fs::path(CH_CONTENT_DIR) / "scenes" / ("Level_" + std::to_string(count + 1) + ".json"))) ++count;
  return count;
}

// The level's bonusMoney as its scene file sets it.
inline int BonusMoneyOf(int level) {
  const std::string text = ReadText(fs::path(CH_CONTENT_DIR) / "scenes" / ("Level_" + std::to_string(level) + ".json"));
  std::smatch found;
  if (!std::regex_search(text, found, std::regex("\"bonusMoney\"\\s*:\\s*(\\d+)"))) return -1;
  return std::stoi(found[1]);
}

// The table rows in the output: level, result, seconds, task bar, kills, sweeps, vents, money.
inline std::vector<PlayedRow> RowsOf(const std::string& output) {
  static const std::regex row(
      R"(^\s*(\d+)\s+(won|lost \(tasks\)|lost \(body\)|stuck)\s+[\d.]+\s+\d+%\s+\d+\s+\d+\s+\d+\s+(\d+)\s*$)");
  std::vector<PlayedRow> rows;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, row)) rows.push_back({std::stoi(m[1]), m[2], std::stoi(m[3])});
  }
  return rows;
}

// The level events of analytics.jsonl in order; a last line cut short by a kill is left out.
inline std::vector<AnalyticsEvent> LevelEventsIn(const fs::path& dataDir) {
  static const std::regex line(R"re(^\{.*"event":"(Level_Win|Level_Lose)","params":\{"Level":"(\d+)"\}\}$)re");
  std::vector<AnalyticsEvent> events;
  std::istringstream in(ReadText(dataDir / "analytics.jsonl"));
  for (std::string text; std::getline(in, text);) {
    std::smatch m;
    if (std::regex_match(text, m, line)) events.push_back({m[1], std::stoi(m[2])});
  }
  return events;
}

class BinaryRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir = fs::temp_directory_path() / ("crewhunt-autoplay-" + std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
  }
  void TearDown() override { fs::remove_all(dataDir); }

  std::string Command(int levels, unsigned long long seed) const {
    std::string command = std::string("'") + CH_BINARY + "' --headless --autoplay --levels " + std::to_string(levels) +
                          " --seed " + std::to_string(seed) + " --data-dir '" + dataDir.string() + "'";
    if (!contentDir.empty()) command += " --content '" + contentDir.string() + "'";
    return command + extraFlags;
  }
  // Runs to the end; the exit status as the shell reports it.
  int Run(int levels, unsigned long long seed, std::string& output) const {
    const fs::path out = dataDir / ("output-" + std::to_string(runs_++) + ".txt");
    const int status = std::system((Command(levels, seed) + " > '" + out.string() + "' 2>&1").c_str());
    output = ReadText(out);
    return status;
  }
  // The exit code and output of a whole autoplay run from a fresh data directory, which this
  // test's data directory then holds. A CTest fixture (tests/app/bot/record-run.sh) plays the
  // runs several tests read once, before them; run alone, the test plays it now.
  int RecordedRun(int levels, unsigned long long seed, std::string& output) const {
    const char* recorded = std::getenv("CH_RECORDED_RUNS");
    const fs::path dir = fs::path(recorded ? recorded : "") /
                         ("seed" + std::to_string(seed) + "-levels" + std::to_string(levels));
    if (!recorded || !fs::exists(dir / "status")) {
      const int status = Run(levels, seed, output);
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    fs::copy(dir / "data", dataDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    output = ReadText(dir / "output.txt");
    return std::stoi(ReadText(dir / "status"));
  }
  // A preference as `crewhunt prefs get` prints it.
  std::string Pref(const std::string& key) const {
    const fs::path out = dataDir / "pref.txt";
    const std::string command = std::string("'") + CH_BINARY + "' prefs get " + key + " --data-dir '" +
                                dataDir.string() + "' > '" + out.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return "";
    std::string text = ReadText(out);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
  }
  int IntPref(const std::string& key) const {
    const std::string text = Pref(key);
    return text.empty() ? -1 : std::stoi(text);
  }

  fs::path dataDir;
  fs::path contentDir;  // empty: the shipped content
  std::string extraFlags;  // appended to every run's command line

 private:
  mutable int runs_ = 0;
};

}  // namespace ch::test
