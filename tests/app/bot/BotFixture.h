#pragma once
// Runs the autoplay bot in this process on the real game, headless, over the shipped content with
// fixture levels in place of some level scenes, on a fresh data directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "ContentFolder.h"
#include "app/HeadlessPlatform.h"
#include "app/bot/AutoplayRun.h"
#include "backends/sqlite/SqlitePrefs.h"
#include "services/DeploymentSettings.h"

namespace ch::test {

namespace fs = std::filesystem;

struct BotResult {
  std::vector<LevelRow> rows;
  RunFigures figures;
};

class BotFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("crewhunt-bot-") + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" +
                       test->name();
    std::replace(name.begin(), name.end(), '/', '_');
    root_ = fs::temp_directory_path() / name;
    fs::remove_all(root_);
    fs::create_directories(data());
    content_ = std::make_unique<ContentFolder>(root_ / "content");
  }
  void TearDown() override {
    content_.reset();
    fs::remove_all(root_);
  }

  fs::path data() const { return root_ / "data"; }
  const ContentFolder& content() const { return *content_; }

  // The saved progress starts at `level`, as after the levels before it were won.
  void StartAt(int level) {
    SqlitePrefs prefs(SqlitePrefs::FileIn(data().string()));
    prefs.SetInt("Level", level);
    prefs.Flush();
  }

  BotResult Play(int levels, unsigned long long seed = 1) {
    BotResult result;
    AutoplayBot bot(levels);
    {
      HeadlessPlatform platform(data().string(), content().path().string(), seed, &bot);
      EXPECT_TRUE(DeploymentSettings::Load());
      if (!platform.runtime().LoadSceneNow("Loading")) return result;
      result.figures = AutoplayRun::Play(platform.runtime(), bot);
    }
    result.rows = bot.report().rows();
    return result;
  }

 private:
  fs::path root_;
  std::unique_ptr<ContentFolder> content_;
};

}  // namespace ch::test
