#include <signal.h>
#include <spawn.h>

#include <chrono>
#include <random>
#include <thread>

#include "BinaryRun.h"
#include "ContentFolder.h"

extern char** environ;

namespace ch::test {
namespace {

constexpr int kMaxLevel = 40;

struct Stored {
  int level, money, bonus;
  std::vector<AnalyticsEvent> events;
};

// The shipped levels and, while they are fewer than all, a level after them that cannot be won,
// so that a long run stays inside the content.
class KilledRun : public BinaryRun {
 protected:
  void SetUp() override {
    BinaryRun::SetUp();
    contentDir = dataDir.string() + "-content";
    fs::remove_all(contentDir);
    const ContentFolder content(contentDir);
    if (const int shipped = ShippedLevelCount(); shipped < kMaxLevel) {
      content.PutLevel(shipped + 1, "hopeless");
      endless_ = shipped + 1;
    }
  }
  void TearDown() override {
    fs::remove_all(contentDir);
    BinaryRun::TearDown();
  }
  int BonusOf(int level) const { return level == endless_ ? 0 : BonusMoneyOf(level); }

  // Starts an autoplay run and kills it with SIGKILL after `delay`; false when it ended first.
  bool RunAndKill(std::chrono::milliseconds delay) {
    // exec replaces the shell, so the signal reaches the game itself.
    const std::string shell =
        "exec " + Command(4 * kMaxLevel, 11) + " > '" + (dataDir / "killed.txt").string() + "' 2>&1";
    const char* argv[] = {"/bin/sh", "-c", shell.c_str(), nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    std::this_thread::sleep_for(delay);
    const bool killed = ::kill(pid, SIGKILL) == 0;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return killed && WIFSIGNALED(status);
  }
  Stored Read() const { return {IntPref("Level"), IntPref("Money"), IntPref("Bonus"), LevelEventsIn(dataDir)}; }

 private:
  int endless_ = 0;
};

// A run killed at any moment leaves the store as it was at its last save; the next run starts
// from the stored level and adds to what was stored, never replacing it.
TEST_F(KilledRun, ResumesFromTheStoredLevelAndKeepsWhatWasStored) {
  std::random_device entropy;
  const auto delay = std::chrono::milliseconds(std::uniform_int_distribution<int>(20, 1500)(entropy));
  SCOPED_TRACE("killed after " + std::to_string(delay.count()) + " ms");
  RunAndKill(delay);
  const Stored before = Read();

  std::string output;
  const int status = Run(1, 12, output);
  ASSERT_TRUE(WIFEXITED(status)) << output;
  const std::vector<PlayedRow> rows = RowsOf(output);
  ASSERT_EQ(rows.size(), 1u) << output;
  const int resumed = before.level < 1 ? 1 : before.level > kMaxLevel ? 1 : before.level;
  EXPECT_EQ(rows[0].level, resumed) << output;

  const Stored after = Read();
  const int pay = rows[0].result == "won" ? 5 * BonusOf(rows[0].level) : 0;
  EXPECT_EQ(after.money, std::max(before.money, 0) + pay);
  EXPECT_EQ(rows[0].money, after.money);
  ASSERT_EQ(after.events.size(), before.events.size() + 1);
  for (std::size_t i = 0; i < before.events.size(); ++i) {
    EXPECT_EQ(after.events[i].event, before.events[i].event) << i;
    EXPECT_EQ(after.events[i].level, before.events[i].level) << i;
  }
  for (const auto& entry : fs::directory_iterator(dataDir))
    EXPECT_EQ(entry.path().filename().string().find(".damaged"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace ch::test
