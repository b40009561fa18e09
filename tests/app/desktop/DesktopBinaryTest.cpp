#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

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

struct Frame {
  int width = 0, height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> rgb{nullptr, stbi_image_free};
};

// One run of the real game in a window: its flags, and what it left once it ended.
class WindowRun {
 public:
  WindowRun(const fs::path& dir, const std::string& name, const std::string& flags, const std::string& cacheHome = "")
      : dir_(dir / name), flags_(flags), cacheHome_(cacheHome) {}

  // The shell line that plays the run and stores its exit status beside its screenshot.
  std::string Line() const {
    const std::string cache = cacheHome_.empty() ? "" : "XDG_CACHE_HOME='" + cacheHome_ + "' ";
    return "(env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " + cache + "'" + std::string(CH_BINARY) + "' " + flags_ +
           " --screenshot '" + Shot() + "' --data-dir '" + (dir_ / "data").string() + "' >/dev/null 2>&1; echo $? > '" +
           (dir_ / "status").string() + "')";
  }
  int Status() const {
    std::ifstream in(dir_ / "status");
    int status = -1;
    in >> status;
    return status;
  }
  std::string Shot() const { return (dir_ / "frame.png").string(); }
  std::string Log() const {
    std::ifstream log(dir_ / "data" / "crewhunt.log");
    return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
  }
  Frame Load() const {
    Frame frame;
    int channels = 0;
    frame.rgb.reset(stbi_load(Shot().c_str(), &frame.width, &frame.height, &channels, 3));
    return frame;
  }

 private:
  fs::path dir_;
  std::string flags_;
  std::string cacheHome_;
};

// The windowed runs share one virtual X server and play at the same time: a run is mostly the
// bot's seconds of play, and none waits for another, but the second start with a cache folder
// waits for the first.
class DesktopBinary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!OnPath("xvfb-run") || !OnPath("Xvfb")) return;
    fs::remove_all(Dir());
    fs::create_directories(Dir());
    std::ofstream(PlainFile()) << "not a folder";
    const WindowRun* runs[] = {&Hud(), &Early(), &CacheUnwritable()};
    std::ofstream script(Dir() / "runs.sh");
    for (const WindowRun* run : runs) script << run->Line() << " &\n";
    script << "(" << CacheFirst().Line() << "; " << CacheSecond().Line() << ") &\n";
    script << "wait\n";
    script.close();
    const std::string command = "xvfb-run -a -s '-screen 0 720x1280x24' sh '" + (Dir() / "runs.sh").string() + "'";
    serverStatus_ = std::system(command.c_str());
  }
  static void TearDownTestSuite() { fs::remove_all(Dir()); }
  void SetUp() override {
    if (!OnPath("xvfb-run") || !OnPath("Xvfb"))
      GTEST_SKIP() << "xvfb-run or Xvfb is not installed (scripts/setup installs xvfb); the desktop game is not tested";
    ASSERT_EQ(serverStatus_, 0) << "xvfb-run failed";
  }

  // The run's last frame once it ended well, 720 x 1280; empty, with the failure told, otherwise.
  static Frame LastFrameOf(const WindowRun& run) {
    if (run.Status() != 0) {
      ADD_FAILURE() << "the run failed: " << run.Line();
      return {};
    }
    Frame frame = run.Load();
    if (!frame.rgb) {
      ADD_FAILURE() << "no screenshot at " << run.Shot();
      return frame;
    }
    EXPECT_EQ(frame.width, 720);
    EXPECT_EQ(frame.height, 1280);
    return frame;
  }
  static fs::path Dir() { return fs::temp_directory_path() / ("crewhunt-desktop-" + std::to_string(::getpid())); }
  // Level 1 played by the bot for a few seconds.
  static const WindowRun& Hud() {
    static const WindowRun run(Dir(), "hud", "--autoplay --seconds 3");
    return run;
  }
  // A run that ends on its own before any --seconds: the bot's last level.
  static const WindowRun& Early() {
    static const WindowRun run(Dir(), "early", "--autoplay --levels 1 --lang zh");
    return run;
  }
  // Two short starts sharing a fresh cache folder, and one whose cache folder would be under a
  // plain file.
  static std::string Cache() { return (Dir() / "cache").string(); }
  static std::string PlainFile() { return (Dir() / "plain").string(); }
  static const WindowRun& CacheFirst() {
    static const WindowRun run(Dir(), "cache-first", "--seconds 0.2", Cache());
    return run;
  }
  static const WindowRun& CacheSecond() {
    static const WindowRun run(Dir(), "cache-second", "--seconds 0.2", Cache());
    return run;
  }
  static const WindowRun& CacheUnwritable() {
    static const WindowRun run(Dir(), "cache-unwritable", "--seconds 0.2", PlainFile());
    return run;
  }

 private:
  static inline int serverStatus_ = -1;
};

// The real game in a window, level 1 played by the bot for a few seconds: the frame shows the
// world and the HUD's level label.
TEST_F(DesktopBinary, PlaysLevelOneWithTheBotAndDrawsTheHud) {
  const Frame frame = LastFrameOf(Hud());
  if (!frame.rgb) return;
  const unsigned char* rgb = frame.rgb.get();
  double mean = 0, square = 0;
  const int n = frame.width * frame.height;
  for (int i = 0; i < n; ++i) {
    double v = rgb[3 * i] + rgb[3 * i + 1] + rgb[3 * i + 2];
    mean += v / n;
    square += v * v / n;
  }
  EXPECT_GT(std::sqrt(square - mean * mean), 20.0) << "the frame is not one flat colour";
  // "关卡1" is drawn in white at the top centre; the corners beside it stay dark.
  EXPECT_GT(BrightShare(rgb, frame.width, 280, 30, 440, 110), 0.05) << "the level label is drawn";
  EXPECT_LT(BrightShare(rgb, frame.width, 20, 30, 180, 110), 0.01);
}

// A run that ends on its own before any --seconds (the bot's last level here) still saves the
// last frame it drew.
TEST_F(DesktopBinary, SavesTheLastFrameWhenTheRunEndsEarly) {
  LastFrameOf(Early());
}

// The first start makes the content and keeps it; the next one reads it back; a cache folder
// that cannot be made (under a plain file) costs only the time of making the content.
TEST_F(DesktopBinary, KeepsTheContentInTheCacheFolder) {
  const struct {
    const WindowRun& run;
    std::string logged;
  } starts[] = {
      {CacheFirst(), "content made"},
      {CacheSecond(), "content read from " + Cache() + "/crewhunt/content.bin"},
      {CacheUnwritable(), "cannot be written"},
  };
  for (const auto& start : starts) {
    SCOPED_TRACE(start.run.Line());
    EXPECT_EQ(start.run.Status(), 0);
    EXPECT_NE(start.run.Log().find(start.logged), std::string::npos);
  }
}

}  // namespace
