/*
 * Draws real frames in an SDL window with OpenGL and checks their pixels, the renderer's frame
 * figures, the screenshot file and the turning of SDL events into input events. The process runs
 * in two roles, told apart by an environment variable: without it only DesktopUnderXvfb does its
 * work, starting this same binary under a virtual display, and with it the drawing tests run.
 * Window and renderer are reached through test::DesktopOnce and outlive a single test, while each
 * test gets a DesktopScene of its own. A test that changes the window must therefore put it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "DesktopScene.h"
#include "backends/gl/GpuTimer.h"
#include "backends/sdl/SdlInput.h"

namespace ch {
namespace {

// Set only in the environment of the child process. It keeps the child from starting a further
// child, and the drawing tests skip themselves where it is absent.
constexpr const char* kChildFlag = "CH_DESKTOP_UNDER_XVFB";

// Tries each directory of PATH in turn, or the two usual ones when PATH is unset. For
// "/usr/bin:/bin" the first colon is at 8, so "/usr/bin" is tried, then the search resumes at 9,
// finds no further colon and takes the rest, "/bin".
bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // An empty entry, as in "a::b" or after a trailing colon, is passed over; without the check it
    // would look for the program in the root directory.
    if (!dir.empty() && std::filesystem::exists(dir + "/" + program)) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// The drawing tests need a display: this test starts this binary again under a virtual X server
// with only them selected, and passes when they do.
TEST(DesktopUnderXvfb, DrawsSceneTextAndInput) {
  if (std::getenv(kChildFlag)) GTEST_SKIP() << "already under xvfb-run";
  if (!OnPath("xvfb-run") || !OnPath("Xvfb"))
    GTEST_SKIP() << "xvfb-run or Xvfb is not installed (scripts/setup installs xvfb); the desktop drawing is not tested";
  // The link is resolved here, in this process; inside the command, /proc/self would stand for
  // whichever program reads it.
  std::string self = std::filesystem::read_symlink("/proc/self/exe");
  // With -a xvfb-run picks a free display number, so runs side by side don't collide. The virtual
  // screen has the 720 x 1280 size the tests expect of the window, and the quotes keep a path with
  // spaces in one piece.
  std::string command = std::string("xvfb-run -a -s '-screen 0 720x1280x24' env ") + kChildFlag +
                        "=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy '" + self + "' --gtest_filter='DesktopDrawingTest.*'";
  // GoogleTest exits with a non-zero code when a test fails, and that comes back through the shell
  // and xvfb-run, so 0 means that no selected test failed.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

class DesktopDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip or a failed ASSERT here leaves SetUp at once, and GoogleTest then doesn't run the
    // test body, so no test meets a null scene. TearDown still runs, and resetting an empty
    // pointer does nothing.
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs inside xvfb-run, started by DesktopUnderXvfb.DrawsSceneTextAndInput";
    ASSERT_TRUE(test::DesktopOnce::Get().ready) << test::DesktopOnce::Get().error;
    scene = std::make_unique<test::DesktopScene>();
  }
  void TearDown() override { scene.reset(); }

  // Counts the pixels whose red, green and blue differences add up to more than 24; alpha is
  // ignored. A difference of 8 in each channel is 24 and doesn't count, 10 + 10 + 5 does. minY and
  // maxY are only ever widened, so the caller has to start them at a very high and a very low
  // value, and they keep those values when nothing differs.
  static std::size_t Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int* minY = nullptr,
                               int* maxY = nullptr) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); i += 4)
      if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 24) {
        ++count;
        // Four bytes make a pixel and the first row is the top one: at width 720, byte 184320 is
        // pixel 46080, in row 64.
        int y = int(i / 4 / std::size_t(Screen::width()));
        if (minY) *minY = std::min(*minY, y);
        if (maxY) *maxY = std::max(*maxY, y);
      }
    return count;
  }
  // The pointer leads into the caller's frame and holds only as long as that vector does. The
  // point must lie on the screen, since nothing checks it.
  static const uint8_t* Pixel(const std::vector<uint8_t>& rgba, int x, int yFromTop) {
    return &rgba[(std::size_t(yFromTop) * std::size_t(Screen::width()) + std::size_t(x)) * 4];
  }

  std::unique_ptr<test::DesktopScene> scene;
};

// The font is baked with the characters of every string table at start, so no label waits for
// a glyph and none draws as '?'.
TEST_F(DesktopDrawingTest, TheFontAtlasHoldsEveryCharacterOfEveryTable) {
  const std::string all = Strings::AllCharacters(CH_CONTENT_DIR);
  // An empty string would let the loop below pass without checking a single character.
  ASSERT_FALSE(all.empty());
  const FontAtlas& font = test::DesktopOnce::Get().renderer.font();
  for (std::size_t i = 0; i < all.size();) {
    const std::size_t at = i;
    // Moves i past the whole UTF-8 character, which is why the loop has no step of its own; the
    // old position is kept to cut the character out for the message.
    const uint32_t codepoint = NextCodepoint(all, i);
    EXPECT_TRUE(font.Holds(codepoint)) << "'" << all.substr(at, i - at) << "' is not in the atlas";
  }
}

TEST_F(DesktopDrawingTest, TheWindowIsThePortraitScreen) {
  EXPECT_EQ(Screen::width(), 720);
  EXPECT_EQ(Screen::height(), 1280);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 720, 1280}));
}

TEST_F(DesktopDrawingTest, ALevelFrameIsNotBlank) {
  scene->AddLevelCamera();
  scene->AddFloorAndCrewmate();
  std::vector<uint8_t> frame = scene->Frame();
  std::set<uint32_t> colours;
  std::size_t lit = 0;
  const Color sky = Camera::main()->background;
  for (std::size_t i = 0; i < frame.size(); i += 4) {
    // Packs the three channels into one number so that the set counts distinct colours, whatever
    // their alpha.
    colours.insert(uint32_t(frame[i]) << 16 | uint32_t(frame[i + 1]) << 8 | frame[i + 2]);
    // The comparison is made last, so each pixel adds 0 or 1: it counts when red and blue together
    // are more than 30 away from the sky's.
    lit += std::abs(frame[i] - int(sky.r * 255)) + std::abs(frame[i + 2] - int(sky.b * 255)) > 30;
  }
  EXPECT_GT(colours.size(), 100u);
  // The frame has 720 * 1280 = 921600 pixels, so more than 307200 of them must differ from the
  // sky.
  EXPECT_GT(lit, frame.size() / 4 / 3) << "the floor fills most of the view";
  // The crewmate stands in the middle of the view, drawn in its red.
  const uint8_t* body = Pixel(frame, 360, 600);
  EXPECT_GT(body[0], 150);
  EXPECT_LT(body[1], 100);
}

TEST_F(DesktopDrawingTest, TextIsDrawnWhereItsLabelIs) {
  scene->AddLevelCamera();
  scene->AddFloorAndCrewmate();
  GameObject* label = scene->AddCanvasElement(Vec2(0.1f, 0.85f), Vec2(0.9f, 0.95f));
  // The label's element is already there but has no Text yet, so the text is all that differs
  // between the two frames.
  std::vector<uint8_t> without = scene->Frame();
  auto* text = label->AddComponent<Text>();
  text->text = "关卡12";
  text->fontSize = 90;
  std::vector<uint8_t> with = scene->Frame();
  int minY = 1 << 30, maxY = -1;
  std::size_t changed = Differing(without, with, &minY, &maxY);
  // Anchors count from the bottom and rows from the top, so 0.85 to 0.95 becomes rows 64 to 192.
  // With the slack for glyph edges, changed pixels may lie in rows 60 to 200.
  EXPECT_GT(changed, 2000u) << "the label's glyphs";
  // The label's band: from 5 % to 15 % of the screen height, counted from the top.
  EXPECT_GE(minY, int(0.05f * 1280) - 4);
  EXPECT_LE(maxY, int(0.15f * 1280) + 8);
}

TEST_F(DesktopDrawingTest, AHalfFilledImageCoversItsLeftHalf) {
  // The element spans x from 180 to 540 on a 720 wide screen, so a half fill ends at 360. The
  // samples at x 200 and 520 lie near its outer edges, one in each half.
  GameObject* element = scene->AddCanvasElement(Vec2(0.25f, 0.25f), Vec2(0.75f, 0.75f));
  auto* image = element->AddComponent<Image>();
  image->sprite = AssetStore::Get().Find<Sprite>("white");
  image->color = Color{1, 0, 0, 1};
  image->fillMethod = Image::Fill::Horizontal;
  image->fillAmount = 0.5f;
  std::vector<uint8_t> frame = scene->Frame();
  EXPECT_GT(Pixel(frame, 200, 640)[0], 240) << "left of the middle: filled";
  EXPECT_LT(Pixel(frame, 520, 640)[0], 100) << "right of the middle: empty";
}

TEST_F(DesktopDrawingTest, ManyCopiesOfOneThingAreOneDraw) {
  scene->AddLevelCamera();
  for (int i = 0; i < 40; ++i)
    scene->AddRenderer("cube", {"wall"}, Vec3((float(i % 8) - 3.5f) * 0.5f, 0, 2.0f + float(i / 8)), Vec3(0.3f));
  scene->Frame();
  EXPECT_EQ(test::DesktopOnce::Get().renderer.lastFrame().drawCalls, 1);
  EXPECT_EQ(test::DesktopOnce::Get().renderer.lastFrame().instances, 40);
}

// Each frame's GL time is measured by the driver and reported a few frames later, where the
// driver's timer gives a frame's time; a software rasterizer's (here under Xvfb) reports none.
TEST_F(DesktopDrawingTest, FramesAreTimedByTheGlWhereItTimesWholeFrames) {
  scene->AddLevelCamera();
  scene->AddFloorAndCrewmate();
  // One frame would not do, as a frame's time arrives only some frames after it was drawn.
  for (int i = 0; i < 8; ++i) scene->Frame();
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Compares two truth values: a time above zero must be there exactly when the timer claims to
  // measure whole frames, so the test holds on either kind of driver.
  EXPECT_EQ(test::DesktopOnce::Get().renderer.lastFrame().gpuMicros > 0.0f, GpuTimer::TimesWholeFrames()) << renderer;
  if (std::string(renderer).find("llvmpipe") != std::string::npos) {
    EXPECT_FALSE(GpuTimer::TimesWholeFrames());
  }
}

TEST_F(DesktopDrawingTest, AScreenshotIsAPng) {
  scene->AddLevelCamera();
  scene->AddFloorAndCrewmate();
  std::string path = std::filesystem::temp_directory_path() / "crewhunt-desktop-test.png";
  // A picture left by an earlier run would otherwise satisfy the checks below even if nothing was
  // saved now.
  std::filesystem::remove(path);
  // The request comes before the frame, because the picture is saved in the course of drawing it.
  test::DesktopOnce::Get().renderer.RequestScreenshot(path);
  scene->Frame();
  EXPECT_TRUE(test::DesktopOnce::Get().renderer.lastScreenshotSaved());
  std::ifstream in(path, std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  // A PNG file begins with a byte that is not text, followed by the letters "PNG", so the
  // comparison starts at the second byte.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  EXPECT_GT(std::filesystem::file_size(path), 10000u);
  std::filesystem::remove(path);
}

// One event and the input expected from it. When delivered is false no event may come out, and
// kind, at and pointer are not looked at.
struct PointerCase {
  const char* label;
  SDL_Event event;
  bool delivered;
  InputEvent::Kind kind;
  Vec2 at;
  int pointer;
};

// An SDL_TOUCH_MOUSEID in which marks a mouse event that SDL made up from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Window points and touch fractions become screen pixels from the lower left; the mouse
// events SDL makes from touches are not counted twice.
TEST_F(DesktopDrawingTest, MouseAndEachFingerFeedAPointerOfTheirOwn) {
  using Kind = InputEvent::Kind;
  // The order matters, as each row builds on the fingers put down before it. The mouse is pointer
  // 0 and fingers count from 1: finger 7 gets 1 and finger 8 gets 2, and once 8 has lifted, finger
  // 10 gets 2 again. Heights are turned over: a mouse y of 200 becomes 1280 - 200 = 1080, and a
  // touch at 0.25 becomes 0.75 * 1280 = 960.
  const PointerCase cases[] = {
      {"mouse down", Mouse(SDL_MOUSEBUTTONDOWN, 100, 200), true, Kind::PointerPress, Vec2(100, 1080), 0},
      {"mouse up", Mouse(SDL_MOUSEBUTTONUP, 100, 200), true, Kind::PointerRelease, Vec2(100, 1080), 0},
      {"mouse from a touch", Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID), false, Kind::PointerPress, Vec2(0.0f), 0},
      {"first finger", Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), true, Kind::PointerPress, Vec2(360, 960), 1},
      {"second finger", Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), true, Kind::PointerPress, Vec2(72, 1152), 2},
      {"first finger moves", Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), true, Kind::PointerMove, Vec2(180, 640), 1},
      {"second finger lifts", Finger(SDL_FINGERUP, 8, 0.1f, 0.1f), true, Kind::PointerRelease, Vec2(72, 1152), 2},
      {"a finger not down moves", Finger(SDL_FINGERMOTION, 9, 0.1f, 0.1f), false, Kind::PointerMove, Vec2(0.0f), 0},
      {"third finger takes the free pointer", Finger(SDL_FINGERDOWN, 10, 0.5f, 0.5f), true, Kind::PointerPress, Vec2(360, 640), 2},
      {"first finger lifts", Finger(SDL_FINGERUP, 7, 0.25f, 0.5f), true, Kind::PointerRelease, Vec2(180, 640), 1},
  };
  // One object handles the whole table, since it has to remember which finger holds which pointer.
  SdlInput input(test::DesktopOnce::Get().window);
  for (const PointerCase& c : cases) {
    std::vector<InputEvent> events;
    input.Handle(c.event, events);
    // Stops the test on a wrong count, so events[0] below is there whenever it is read.
    ASSERT_EQ(events.size(), c.delivered ? 1u : 0u) << c.label;
    if (!c.delivered) continue;
    EXPECT_EQ(events[0].kind, c.kind) << c.label;
    EXPECT_EQ(events[0].pointer, c.pointer) << c.label;
    EXPECT_NEAR(events[0].value.x, c.at.x, 0.5f) << c.label;
    EXPECT_NEAR(events[0].value.y, c.at.y, 0.5f) << c.label;
  }
}

TEST_F(DesktopDrawingTest, EscapeEndsTheGame) {
  SdlInput input(test::DesktopOnce::Get().window);
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  std::vector<InputEvent> events;
  input.Handle(e, events);
  // The request to quit shows on the scene's runtime, not in the list of input events.
  EXPECT_TRUE(scene->runtime().quitRequested());
}

TEST_F(DesktopDrawingTest, ResizingTheWindowRefitsTheScreen) {
  SDL_Window* window = test::DesktopOnce::Get().window.handle();
  SDL_SetWindowSize(window, 600, 900);
  // The event is made by hand and passed straight to Handle, without waiting for the window
  // system. Its size fields stay zero, so the new size can't have come from the event.
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  SdlInput input(test::DesktopOnce::Get().window);
  std::vector<InputEvent> events;
  input.Handle(e, events);
  EXPECT_EQ(Screen::width(), 600);
  EXPECT_EQ(Screen::height(), 900);
  // The window is shared with the other tests, which count on 720 x 1280 for their pixel
  // positions. The second Handle brings Screen back in line with it.
  SDL_SetWindowSize(window, 720, 1280);
  input.Handle(e, events);
  EXPECT_EQ(Screen::height(), 1280);
}

}  // namespace
}  // namespace ch
