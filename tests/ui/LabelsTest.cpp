/*
 * Checks the labels and the spinner that change with time by feeding frames of a chosen length and
 * reading the result. Components are added to an inactive holder, given their label, and only then
 * activated, so they start with their fields set. Follow turns the typing effect into a list of
 * texts and times, and the other tests compare the state after a fixed number of frames.
 */
#include <string>
#include <vector>

#include "GameUiFixture.h"
#include "ui/CounterText.h"
#include "ui/CurrentMoney.h"
#include "ui/LblLevel.h"
#include "ui/RotateObject.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

class LabelsTest : public GameUiFixture {
 protected:
  // The label sits on an object of its own, so switching the holder off and on leaves it
  // untouched.
  Text* MakeLabel(const std::string& text) {
    Text* label = runtime->CreateObject("Label")->AddComponent<Text>();
    label->text = text;
    return label;
  }
  // The texts the label went through, one entry per change, with the time of the change.
  std::vector<std::pair<std::string, float>> Follow(const Text& label, float seconds) {
    std::vector<std::pair<std::string, float>> seen;
    for (int frame = 0; frame < static_cast<int>(seconds * 100); ++frame) {
      Frame(0.01f);
      // The first entry is what the label reads after the first frame, so text replaced during
      // that frame is never recorded. Later frames add an entry only when the text differs from
      // the last one.
      if (seen.empty() || seen.back().first != label.text) seen.emplace_back(label.text, Time::time());
    }
    return seen;
  }
};

struct MoneyRefresh {
  float frame;
  int frames;
  bool refreshed;
};

void PrintTo(const MoneyRefresh& c, std::ostream* os) { *os << c.frames << "FramesOf" << c.frame << "s"; }

class CurrentMoneyTest : public LabelsTest, public ::testing::WithParamInterface<MoneyRefresh> {};

TEST_P(CurrentMoneyTest, RefreshesOnlyOnceMoreThanASecondHasPassed) {
  game->currentMoney = 250;
  Text* label = MakeLabel("scene text");
  GameObject& holder = *runtime->CreateObject("Money");
  holder.SetActive(false);
  holder.AddComponent<CurrentMoney>()->txtCurrentMoney = label;
  holder.SetActive(true);
  for (int i = 0; i < GetParam().frames; ++i) Frame(GetParam().frame);
  EXPECT_EQ(label->text, GetParam().refreshed ? "250" : "scene text");
}

INSTANTIATE_TEST_SUITE_P(Sums, CurrentMoneyTest,
                         ::testing::Values(MoneyRefresh{0.25f, 4, false},  // exactly 1 s
                                           MoneyRefresh{0.25f, 5, true}, MoneyRefresh{0.5f, 3, true},
                                           MoneyRefresh{0.5f, 2, false}),
                         CaseName());

// The refresh comes at 1.5 s. The count must restart from zero and not keep the extra half second:
// two more frames make exactly 1 s and still show 10, where a carried 0.5 would already have given
// 1.5 and shown 20. The third frame passes the limit.
TEST_F(LabelsTest, TheMoneyLabelStartsCountingAgainAfterARefresh) {
  game->currentMoney = 10;
  Text* label = MakeLabel("");
  GameObject& holder = *runtime->CreateObject("Money");
  holder.SetActive(false);
  holder.AddComponent<CurrentMoney>()->txtCurrentMoney = label;
  holder.SetActive(true);
  for (int i = 0; i < 3; ++i) Frame(0.5f);
  game->currentMoney = 20;
  Frame(0.5f);
  Frame(0.5f);
  EXPECT_EQ(label->text, "10");
  Frame(0.5f);
  EXPECT_EQ(label->text, "20");
}

TEST_F(LabelsTest, TheLevelLabelsReadLevelAndNumber) {
  Strings::SetLanguage("zh");
  PlayLevel(12);
  Text* label = MakeLabel("");
  GameObject& holder = *runtime->CreateObject("Level");
  holder.SetActive(false);
  holder.AddComponent<LblLevel>()->lblLevel = label;
  holder.SetActive(true);
  Frame();
  EXPECT_EQ(label->text, "关卡12");
  EXPECT_EQ(UiPart<Text>("WinPopup/Panel/Title").text, "") << "the popup's label starts with the popup";
  // The popup's title is filled only once the popup is active, so it needs a frame after this call
  // before it can be read.
  hud->winPopup->SetActive(true);
  Frame();
  EXPECT_EQ(UiPart<Text>("WinPopup/Panel/Title").text, "关卡12");
}

// steps lists each text seen from the first frame on. An empty start has no entry for the empty
// label because the first character is already there after one frame.
struct Typing {
  std::string content;
  std::string startsWith;
  std::vector<std::string> steps;
};

// Contents beyond the two ASCII ones are printed as Wide, which keeps non-ASCII text out of the
// printed case.
void PrintTo(const Typing& c, std::ostream* os) { *os << (c.content == "abc" || c.content == "ab" ? c.content : "Wide") << "After" << (c.startsWith.empty() ? "Nothing" : c.startsWith); }

class CounterTextTest : public LabelsTest, public ::testing::WithParamInterface<Typing> {};

TEST_P(CounterTextTest, TypesOneCharacterEveryTenthOfASecondAndStops) {
  const Typing& typing = GetParam();
  Text* label = MakeLabel(typing.startsWith);
  GameObject& holder = *runtime->CreateObject("Typing");
  holder.SetActive(false);
  auto* counter = holder.AddComponent<CounterText>();
  counter->content = typing.content;
  counter->txtContent = label;
  holder.SetActive(true);
  const auto seen = Follow(*label, 2.0f);
  std::vector<std::string> texts;
  for (const auto& [text, at] : seen) texts.push_back(text);
  EXPECT_EQ(texts, typing.steps);
  // The gaps are checked only for labels that start empty. The tolerance is just over one 0.01 s
  // frame, because a change can only be seen at the end of a frame.
  for (std::size_t i = 1; i < seen.size() && typing.startsWith.empty(); ++i)
    EXPECT_NEAR(seen[i].second - seen[i - 1].second, 0.1f, 0.011f);
}

// Typing stops when the label equals the content, so a label that already reads abc never changes.
// Starting from x, the first pass ends at xab, which does not match; the label is then cleared and
// ends at ab. The two-character case makes sure that whole characters are added, not single bytes.
INSTANTIATE_TEST_SUITE_P(
    Labels, CounterTextTest,
    ::testing::Values(Typing{"abc", "", {"a", "ab", "abc"}}, Typing{"abc", "abc", {"abc"}},
                      Typing{"关卡", "", {"关", "关卡"}},
                      // Other text first: one pass after it, then typed afresh from an empty label.
                      Typing{"ab", "x", {"xa", "xab", "a", "ab"}}),
                         CaseName());

struct FrameRate {
  int fps;
};

void PrintTo(const FrameRate& c, std::ostream* os) { *os << c.fps << "Fps"; }

class RotateObjectTest : public LabelsTest, public ::testing::WithParamInterface<FrameRate> {};

// The frames of each case add up to one second, so the angle must not depend on the frame rate.
// Turning the x axis by -200 degrees about z gives about (-0.94, 0.34, 0).
TEST_P(RotateObjectTest, TurnsMinusTwoHundredDegreesASecond) {
  GameObject* spinner = runtime->CreateObject("Spinner");
  spinner->AddComponent<RotateObject>();
  for (int i = 0; i < GetParam().fps; ++i) Frame(1.0f / static_cast<float>(GetParam().fps));
  const Vec3 x = spinner->transform().localRotation() * Vec3(1, 0, 0);
  EXPECT_NEAR(x.x, std::cos(Radians(-200.0f)), 1e-3f);
  EXPECT_NEAR(x.y, std::sin(Radians(-200.0f)), 1e-3f);
  EXPECT_NEAR(x.z, 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Rates, RotateObjectTest, ::testing::Values(FrameRate{30}, FrameRate{60}, FrameRate{144}),
                         CaseName());

}  // namespace
}  // namespace ch::test
