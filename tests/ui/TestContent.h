#pragma once
// A content folder for one test: the shipped templates, settings and chosen shipped scenes, plus
// small level scenes written by the test, so scene changes can be followed without loading the
// full levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace ch::test {

class TestContent {
 public:
  TestContent() {
    static int made = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("crewhunt-gameui-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "scenes");
    std::filesystem::create_directory_symlink(Shipped() / "templates", dir_ / "templates");
    std::filesystem::create_directory_symlink(Shipped() / "strings", dir_ / "strings");
    std::filesystem::create_symlink(Shipped() / "settings.json", dir_ / "settings.json");
  }
  ~TestContent() { std::filesystem::remove_all(dir_); }
  TestContent(const TestContent&) = delete;
  TestContent& operator=(const TestContent&) = delete;

  std::string dir() const { return dir_.string(); }

  void UseShippedScene(const std::string& name) {
    std::filesystem::create_symlink(Shipped() / "scenes" / (name + ".json"), dir_ / "scenes" / (name + ".json"));
  }
  // A level scene: its LevelManager, the shipped level UI and an audio listener.
  void WriteLevel(int level, int bonusMoney = 100, int crewmates = 2) {
    Write("Level_" + std::to_string(level),
          R"({"objects": [
               {"name": "Level", "components": [{"type": "LevelManager", "fields": {
                 "level": )" + std::to_string(level) + R"(, "bonusMoney": )" + std::to_string(bonusMoney) +
              R"(, "numCrewmate": )" + std::to_string(crewmates) + R"(, "colorCrewmates": []}}]},
               {"template": "level_hud", "name": "LevelUI"},
               {"name": "Listener", "components": [{"type": "AudioListener", "enabled": false}]}
             ]})");
  }
  void Write(const std::string& scene, const std::string& text) {
    std::ofstream(dir_ / "scenes" / (scene + ".json")) << text;
  }

 private:
  static std::filesystem::path Shipped() { return CH_CONTENT_DIR; }
  std::filesystem::path dir_;
};

}  // namespace ch::test
