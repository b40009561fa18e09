#pragma once
// A content folder for a test: the shipped content, linked file by file, with some level
// scenes replaced by fixture levels.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace ch::test {

class ContentFolder {
 public:
  static inline const std::filesystem::path kFixtureLevels = std::filesystem::path(__FILE__).parent_path() / "levels";

  explicit ContentFolder(std::filesystem::path root) : root_(std::move(root)) {
    namespace fs = std::filesystem;
    const fs::path shipped = CH_CONTENT_DIR;
    fs::create_directories(root_ / "scenes");
    for (const auto& entry : fs::directory_iterator(shipped))
      if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), root_ / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "scenes"))
      fs::create_symlink(entry.path(), root_ / "scenes" / entry.path().filename());
  }

  const std::filesystem::path& path() const { return root_; }

  // The fixture level `name` becomes the scene of level `number` (its level manager numbered to
  // match), with the camera and the screen of the shipped first level in front of its objects.
  void PutLevel(int number, const std::string& name) const {
    namespace fs = std::filesystem;
    const nlohmann::json shipped = Read(fs::path(CH_CONTENT_DIR) / "scenes" / "Level_1.json");
    nlohmann::json level = Read(kFixtureLevels / (name + ".json"));
    const std::string joystick = JoystickOf(shipped);
    const std::string screen = joystick.substr(0, joystick.find('/'));
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& object : shipped["objects"])
      if (object.value("name", "") == screen || object.value("template", "").find("camera") != std::string::npos)
        objects.push_back(object);
    for (auto& object : level["objects"]) {
      if (object.value("template", "") == "player") object["set"]["Player"]["joystick"] = joystick;
      if (object.contains("components"))
        for (auto& component : object["components"])
          if (component["type"] == "LevelManager") component["fields"]["level"] = number;
      objects.push_back(object);
    }
    level["objects"] = objects;
    const fs::path scene = root_ / "scenes" / ("Level_" + std::to_string(number) + ".json");
    fs::remove(scene);
    std::ofstream(scene) << level.dump(1);
  }

 private:
  static nlohmann::json Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, true, true);
  }
  static std::string JoystickOf(const nlohmann::json& scene) {
    for (const auto& object : scene["objects"])
      if (object.value("template", "") == "player") return object["set"]["Player"]["joystick"];
    return "";
  }

  std::filesystem::path root_;
};

}  // namespace ch::test
