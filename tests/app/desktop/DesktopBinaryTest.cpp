#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The share of pixels in a screen rectangle (top-left origin) brighter than 200 on every channel.
double BrightShare(const unsigned char* rgb, int width, int x0, int y0, int x1, int y1) {
  int bright = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const unsigned char* p = rgb + 3 * (y * width + x);
      bright += p[0] > 200 && p[1] > 200 && p[2] > 200;
    }
  return double(bright) / double((x1 - x0) * (y1 - y0));
}

// The real game in a window under a virtual X server, level 1 played by the bot for a few
// seconds: the frame shows the world and the HUD's level label.
TEST(DesktopBinary, PlaysLevelOneWithTheBotAndDrawsTheHud) {
  if (!OnPath("xvfb-run") || !OnPath("Xvfb"))
    GTEST_SKIP() << "xvfb-run or Xvfb is not installed (scripts/setup installs xvfb); the desktop game is not tested";
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("crewhunt-desktop-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string shot = (dir / "frame.png").string();
  std::string command = "xvfb-run -a -s '-screen 0 720x1280x24' env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy '" +
                        std::string(CH_BINARY) + "' --autoplay --seconds 3 --screenshot '" + shot + "' --data-dir '" +
                        (dir / "data").string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  int width = 0, height = 0, channels = 0;
  unsigned char* rgb = stbi_load(shot.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(rgb, nullptr) << "no screenshot at " << shot;
  EXPECT_EQ(width, 720);
  EXPECT_EQ(height, 1280);
  double mean = 0, square = 0;
  const int n = width * height;
  for (int i = 0; i < n; ++i) {
    double v = rgb[3 * i] + rgb[3 * i + 1] + rgb[3 * i + 2];
    mean += v / n;
    square += v * v / n;
  }
  EXPECT_GT(std::sqrt(square - mean * mean), 20.0) << "the frame is not one flat colour";
  // "关卡1" is drawn in white at the top centre; the corners beside it stay dark.
  EXPECT_GT(BrightShare(rgb, width, 280, 30, 440, 110), 0.05) << "the level label is drawn";
  EXPECT_LT(BrightShare(rgb, width, 20, 30, 180, 110), 0.01);
  stbi_image_free(rgb);
  std::filesystem::remove_all(dir);
}

// A run that ends on its own before any --seconds (the bot's last level here) still saves the
// last frame it drew.
TEST(DesktopBinary, SavesTheLastFrameWhenTheRunEndsEarly) {
  if (!OnPath("xvfb-run") || !OnPath("Xvfb"))
    GTEST_SKIP() << "xvfb-run or Xvfb is not installed (scripts/setup installs xvfb); the desktop game is not tested";
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("crewhunt-early-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string shot = (dir / "last.png").string();
  std::string command = "xvfb-run -a -s '-screen 0 720x1280x24' env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy '" +
                        std::string(CH_BINARY) + "' --autoplay --levels 1 --lang zh --screenshot '" + shot +
                        "' --data-dir '" + (dir / "data").string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int width = 0, height = 0, channels = 0;
  unsigned char* rgb = stbi_load(shot.c_str(), &width, &height, &channels, 3);
  ASSERT_NE(rgb, nullptr) << "no screenshot at " << shot;
  EXPECT_EQ(width, 720);
  EXPECT_EQ(height, 1280);
  stbi_image_free(rgb);
  std::filesystem::remove_all(dir);
}

// The game's log of one short windowed run with the content cache under `cacheHome`.
std::string RunWithCacheHome(const std::filesystem::path& dir, const std::string& cacheHome, const std::string& run) {
  const std::filesystem::path data = dir / run;
  std::string command = "xvfb-run -a -s '-screen 0 720x1280x24' env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "
                        "XDG_CACHE_HOME='" + cacheHome + "' '" + std::string(CH_BINARY) + "' --seconds 0.2 --data-dir '" +
                        data.string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return "the run failed: " + command;
  std::ifstream log(data / "crewhunt.log");
  return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
}

// The first start makes the content and keeps it; the next one reads it back; a cache folder
// that cannot be made (under a plain file) costs only the time of making the content.
TEST(DesktopBinary, KeepsTheContentInTheCacheFolder) {
  if (!OnPath("xvfb-run") || !OnPath("Xvfb"))
    GTEST_SKIP() << "xvfb-run or Xvfb is not installed (scripts/setup installs xvfb); the desktop game is not tested";
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("crewhunt-cache-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "plain") << "not a folder";
  const std::string cache = (dir / "cache").string(), unwritable = (dir / "plain").string();
  const struct {
    std::string cacheHome, run, logged;
  } starts[] = {
      {cache, "first", "content made"},
      {cache, "second", "content read from " + cache + "/crewhunt/content.bin"},
      {unwritable, "unwritable", "cannot be written"},
  };
  for (const auto& start : starts) {
    SCOPED_TRACE(start.run);
    EXPECT_NE(RunWithCacheHome(dir, start.cacheHome, start.run).find(start.logged), std::string::npos);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
