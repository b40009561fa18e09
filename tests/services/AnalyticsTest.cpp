/*
 * Tests the analytics manager against two services. The local one writes a line per event to a
 * file in a directory made for the test, and LoggedLines reads that file back once the service has
 * shut down. The recording one leaves its dependency check open until the test calls
 * CompleteCheck, which makes the state before and after it visible. In both cases InitAnalytics
 * starts the check, and its outcome decides whether collection is switched on.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/RuntimeHarness.h"
#include "backends/headless/RecordingAnalytics.h"
#include "backends/local/LocalAnalyticsService.h"
#include "platform/Services.h"
#include "platform/scene.h"
#include "services/AnalyticsManager.h"

namespace ch {
namespace {

namespace fs = std::filesystem;

// A file that doesn't exist gives an empty list, which the failed-check test relies on.
std::vector<std::string> FileLines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// {"time":"YYYY-MM-DDTHH:MM:SS.mmmZ", ...
bool IsTimeStamped(const std::string& line) {
  // A 0 in the shape stands for any digit, and every other character must match exactly. The value
  // of the date is not examined.
  const std::string shape = R"({"time":"0000-00-00T00:00:00.000Z",)";
  // The length test keeps line[i] in range below. The cast there is needed because isdigit is
  // undefined for negative char values.
  if (line.size() < shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i)
    if (shape[i] == '0' ? !std::isdigit(static_cast<unsigned char>(line[i])) : line[i] != shape[i]) return false;
  return true;
}

class Analytics : public ::testing::Test, public test::RuntimeHarness {
 protected:
  void SetUp() override {
    ForgetInstances<AnalyticsManager>();
    // The process id and the test name keep tests that run at the same time out of each other's
    // directories.
    dataDir = fs::temp_directory_path() / ("crewhunt-analytics-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dataDir);
    StartRuntime({CH_CONTENT_DIR, 1});
    manager = runtime->CreateObject("Managers")->AddComponent<AnalyticsManager>();
  }
  void TearDown() override {
    runtime.reset();
    // A test may have installed a service that was local to its body; installing an empty set
    // drops that pointer.
    Services::Install({});
    fs::remove_all(dataDir);
  }
  // Runs `send` against the local service, lets its check finish, and returns the log's lines.
  template <class Send>
  std::vector<std::string> LoggedLines(Send send, const fs::path& dir) {
    auto service = std::make_unique<LocalAnalyticsService>(dir.string());
    // Has to come before send, since the manager reaches the service through the installed set.
    InstallServices({.analytics = service.get()});
    send();
    service.reset();  // waits for the check, whose continuation still reaches the installed service
    InstallServices({});
    // The file is read only now that the service is destroyed; earlier, its check might not have
    // finished and lines could be missing.
    return FileLines(LocalAnalyticsService::FileIn(dir.string()));
  }

  fs::path dataDir;
  AnalyticsManager* manager = nullptr;
};

struct EventCase {
  const char* what;
  std::function<void(AnalyticsManager&)> send;
  const char* line;  // after the time stamp
};

TEST_F(Analytics, EveryEventIsOneLineWithItsNameParameterAndStringValue) {
  // The level is passed as the number 12 but expected as the string "12", in quotes.
  const EventCase cases[] = {
      {"win", [](AnalyticsManager& m) { m.TrackingLevelWin(12); }, R"("event":"Level_Win","params":{"Level":"12"}})"},
      {"lose", [](AnalyticsManager& m) { m.TrackingLevelLose(12); }, R"("event":"Level_Lose","params":{"Level":"12"}})"},
      {"show", [](AnalyticsManager& m) { m.TrackingAdsShow(TypeAds::Reward); },
       R"("event":"Show_Ads","params":{"Ads_Type":"Reward"}})"},
      {"click", [](AnalyticsManager& m) { m.TrackingAdsClick(TypeAds::Reward); },
       R"("event":"Click_Ads","params":{"Ads_Type":"Reward"}})"},
      {"fail interstitial", [](AnalyticsManager& m) { m.TrackingAdsFail(TypeAds::Interstitial); },
       R"("event":"Load_Ads_Fail","params":{"Ads_Type":"Interstitial"}})"},
      {"fail banner", [](AnalyticsManager& m) { m.TrackingAdsFail(TypeAds::Banner); },
       R"("event":"Load_Ads_Fail","params":{"Ads_Type":"Banner"}})"},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.what);
    // With a directory per case, the single line found can only come from that case's event.
    fs::path dir = dataDir / c.what;
    std::vector<std::string> lines = LoggedLines(
        [&] {
          manager->InitAnalytics();
          c.send(*manager);
        },
        dir);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(IsTimeStamped(lines[0])) << lines[0];
    // The time varies, so the comparison starts at the event name. It runs to the end of the line,
    // so an additional parameter would fail it.
    EXPECT_EQ(lines[0].substr(lines[0].find("\"event\"")), c.line);
  }
}

TEST_F(Analytics, EventsBeforeTheCheckFinishesAreWrittenInOrder) {
  std::vector<std::string> lines = LoggedLines(
      [&] {
        // The first event is sent before the check has even begun, the other two while it may
        // still be running. Whichever way that timing falls, the file must show the order of the
        // calls.
        manager->TrackingLevelWin(1);
        manager->InitAnalytics();
        manager->TrackingLevelLose(2);
        manager->TrackingLevelWin(3);
      },
      dataDir);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("\"Level_Win\",\"params\":{\"Level\":\"1\"}"), std::string::npos);
  EXPECT_NE(lines[1].find("\"Level_Lose\",\"params\":{\"Level\":\"2\"}"), std::string::npos);
  EXPECT_NE(lines[2].find("\"Level_Win\",\"params\":{\"Level\":\"3\"}"), std::string::npos);
}

TEST_F(Analytics, AFailedCheckIsLoggedOnceAndDropsTheEvents) {
  fs::create_directories(dataDir);
  // A regular file stands where the service wants its directory, so it can't create its log there
  // and the check fails.
  const fs::path notADirectory = dataDir / "file";
  std::ofstream(notADirectory) << "x";
  // The error count covers the whole process, so only its increase says anything about this test.
  const int errorsBefore = Log::errorCount();
  std::vector<std::string> lines = LoggedLines(
      [&] {
        manager->TrackingLevelWin(1);
        manager->InitAnalytics();
        manager->TrackingLevelWin(2);
      },
      notADirectory);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(Log::errorCount(), errorsBefore + 1);
}

TEST_F(Analytics, TheCheckContinuationEnablesCollectionFromAnotherThread) {
  RecordingAnalytics service;
  InstallServices({.analytics = &service});
  manager->InitAnalytics();
  manager->TrackingLevelWin(4);
  // InitAnalytics alone must not switch collection on; that waits for the result of the check,
  // which is still open here.
  EXPECT_FALSE(service.collectionEnabled);
  service.CompleteCheck(DependencyStatus::Available);
  EXPECT_TRUE(service.collectionEnabled);
  EXPECT_EQ(service.events(), (std::vector<RecordingAnalytics::Event>{{"Level_Win", "Level", "4"}}));
}

TEST_F(Analytics, AnUnavailableDependencyLeavesCollectionOffAndNamesTheStatus) {
  RecordingAnalytics service;
  InstallServices({.analytics = &service});
  // The directory must exist before the log file is opened in it, and SetUp only removes it.
  fs::create_directories(dataDir);
  Log::OpenFile((dataDir / "game.log").string());
  manager->InitAnalytics();
  service.CompleteCheck(DependencyStatus::UnavailablePermission);
  Log::OpenFile("");
  EXPECT_FALSE(service.collectionEnabled);
  std::vector<std::string> logged = FileLines(dataDir / "game.log");
  ASSERT_EQ(logged.size(), 1u);
  // rfind with position 0 can match only at the very start, so this tests for a prefix.
  EXPECT_EQ(logged[0].rfind("error: ", 0), 0u);
  EXPECT_NE(logged[0].find("UnavailablePermission"), std::string::npos);
  manager->TrackingLevelLose(5);
  // The manager passes events on even after a failed check. Dropping them is the service's part,
  // as the local one does in the failed-check test; this one records whatever it is sent.
  EXPECT_EQ(service.events().size(), 1u);
}

}  // namespace
}  // namespace ch
