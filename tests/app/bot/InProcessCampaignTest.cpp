// The perfect bot plays every level in this process, once for the tests that read the play. Every
// world button shown stays where a thumb can press it: inside the screen's safe area, clear of
// every HUD element, at least 96 pixels across at 720 x 1280, and a kill button never over the
// crewmate it kills. The play's rows are the binary's with the same seed.
#include <sstream>

#include "BinaryRun.h"
#include "BotFixture.h"
#include "support/TempDir.h"
#include "level/ScreenPlacement.h"
#include "level/WorldButton.h"
#include "progress/GameManager.h"

namespace ch::test {
namespace {

constexpr float kMinimumPixels = 96.0f;
constexpr float kSlack = 1.0f;  // pixels of rounding at the edges
constexpr unsigned long long kSeed = 1;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width - kSlack && b.x < a.x + a.width - kSlack && a.y < b.y + b.height - kSlack &&
         b.y < a.y + a.height - kSlack;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// The bounds on the screen of a collider box as the main camera sees it.
Rect ScreenBounds(const Camera& camera, const BoxCollider& box) {
  Vec2 low(1e9f), high(-1e9f);
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 f((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
    const Vec2 p(camera.WorldToScreenPoint(box.transform().TransformPoint(box.center() + f * box.size())));
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool InJoystick(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (t->gameObject().GetComponent<Joystick>()) return true;
  return false;
}

// The HUD as drawn: every shown picture and label of a screen-space canvas that is smaller than a
// quarter of the screen (full-screen panels and the joystick's rings are not the HUD band).
std::vector<Rect> HudRects() {
  std::vector<Rect> rects;
  const float quarter = float(Screen::width()) * float(Screen::height()) * 0.25f;
  for (Graphic* graphic : Runtime::Get().FindAll<Graphic>()) {
    if (!graphic->isActiveAndEnabled() || InJoystick(graphic->gameObject())) continue;
    const auto* rect = graphic->GetComponent<RectTransform>();
    const Canvas* canvas = nullptr;
    for (const Transform* t = &graphic->transform(); t && !canvas; t = t->parent())
      canvas = t->gameObject().GetComponent<Canvas>();
    if (!rect || !canvas || canvas->rootCanvas()->renderMode != Canvas::Mode::ScreenSpace) continue;
    const Rect r = UiLayout::ScreenRect(*rect);
    if (r.width * r.height < quarter && r.width > 0 && r.height > 0) rects.push_back(r);
  }
  return rects;
}

// Looks at each frame before the bot plays it, as the frame was drawn.
class ButtonWatch : public InputSource {
 public:
  explicit ButtonWatch(AutoplayBot& bot) : bot_(bot) {}
  void Poll(std::vector<InputEvent>& events) override {
    if (Runtime::Exists() && GameManager::Instance && GameManager::Instance->gameState == GameState::Running) Look();
    bot_.Poll(events);
  }
  long looked = 0;
  long buttonsSeen = 0;
  std::vector<std::string> faults;

 private:
  void Look() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    ++looked;
    // The HUD is gathered only on frames that show a button: most frames show none.
    std::vector<Rect> hud;
    bool hudGathered = false;
    for (const ScreenPlacement* panel : ScreenPlacement::shown()) {
      const auto* button = panel->gameObject().GetComponentInChildren<WorldButton>();
      const auto* box = button ? button->GetComponent<BoxCollider>() : nullptr;
      if (!box) continue;
      ++buttonsSeen;
      const Rect r = ScreenBounds(*camera, *box);
      if (!Inside(r, Screen::safeArea())) Fault("off the screen", *panel, r);
      if (r.width < kMinimumPixels - kSlack || r.height < kMinimumPixels - kSlack) Fault("too small", *panel, r);
      if (!hudGathered) {
        hud = HudRects();
        hudGathered = true;
      }
      for (const Rect& element : hud)
        if (Overlap(r, element)) Fault("over the HUD", *panel, r);
      if (button->gameObject().CompareTag("ButtonKill") && panel->owner && Overlap(r, BodyOf(*camera, *panel->owner)))
        Fault("over its crewmate", *panel, r);
    }
  }
  static Rect BodyOf(const Camera& camera, const GameObject& crewmate) {
    const Vec3 feet = crewmate.transform().position();
    const Vec3 a = camera.WorldToScreenPoint(feet), b = camera.WorldToScreenPoint(feet + Vec3(0, 1.2f, 0));
    const float half = std::abs(camera.WorldToScreenPoint(feet + camera.transform().right() * 0.35f).x - a.x);
    return Rect{std::min(a.x, b.x) - half, std::min(a.y, b.y), std::abs(b.x - a.x) + 2 * half, std::abs(b.y - a.y)};
  }
  void Fault(const char* what, const ScreenPlacement& panel, const Rect& r) {
    if (faults.size() >= 10) return;
    std::ostringstream line;
    line << Runtime::Get().sceneName() << " at " << Time::time() << " s: " << UiBinding::ObjectPath(panel.gameObject())
         << " " << what << " (" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    faults.push_back(line.str());
  }

  AutoplayBot& bot_;
};

struct CampaignPlay {
  bool started = false;
  int screenWidth = 0, screenHeight = 0;
  int won = 0;
  long buttonsSeen = 0;
  std::vector<std::string> faults;
  std::string rows;  // as the binary prints them
};

CampaignPlay PlayCampaign(int levels) {
  CampaignPlay play;
  const TempDir root;
  const ContentFolder content(root.path() / "content");
  fs::create_directories(root.path() / "data");
  AutoplayBot bot(levels);
  ButtonWatch watch(bot);
  {
    HeadlessPlatform platform((root.path() / "data").string(), content.path().string(), kSeed, &watch);
    play.started = DeploymentSettings::Load() && platform.runtime().LoadSceneNow("Loading");
    play.screenWidth = Screen::width();
    play.screenHeight = Screen::height();
    if (play.started && play.screenWidth == 720 && play.screenHeight == 1280) AutoplayRun::Play(platform.runtime(), bot);
  }
  play.won = bot.report().won();
  play.buttonsSeen = watch.buttonsSeen;
  play.faults = watch.faults;
  for (const LevelRow& row : bot.report().rows()) play.rows += BotReport::Line(row) + "\n";
  return play;
}

class InProcessCampaign : public BinaryRun {
 protected:
  static const CampaignPlay& Played() {
    static const CampaignPlay play = PlayCampaign(ShippedLevelCount());
    return play;
  }
};

TEST_F(InProcessCampaign, WorldButtonsStayInsideAndClearOfTheHudOnEveryLevel) {
  const CampaignPlay& play = Played();
  ASSERT_TRUE(play.started);
  ASSERT_EQ(play.screenWidth, 720);
  ASSERT_EQ(play.screenHeight, 1280);
  EXPECT_EQ(play.won, ShippedLevelCount());
  EXPECT_GT(play.buttonsSeen, 1000) << "the bot met buttons on the way";
  for (const std::string& fault : play.faults) ADD_FAILURE() << fault;
}

// The same seed and the same saved state (a fresh one) play the same levels the same way: here
// as in a run of the binary.
TEST_F(InProcessCampaign, PlaysTheRowsOfTheBinaryWithTheSameSeed) {
  const int levels = ShippedLevelCount();
  ASSERT_GT(levels, 0);
  std::string output;
  RecordedRun(levels, kSeed, output);
  std::string binaryRows;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (!RowsOf(line).empty()) binaryRows += line + "\n";
  ASSERT_EQ(RowsOf(binaryRows).size(), static_cast<std::size_t>(levels)) << output;
  EXPECT_EQ(Played().rows, binaryRows);
}

}  // namespace
}  // namespace ch::test
