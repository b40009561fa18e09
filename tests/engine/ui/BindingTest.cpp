/*
 * Loads scene files whose buttons and toggles are bound to handlers by name, taps them through the
 * UI and compares the calls that arrive. A probe component appends each call to a list, which the
 * fixture reads back from the loaded scene. The first tests cover working bindings, including one
 * on a popup that starts hidden. The parameterized ones cover bad data: some mistakes stop the
 * load, while a handler that is not registered is reported once and dropped. A frame has to run
 * between loading and tapping.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

using ::testing::HasSubstr;

// The target of the fixture scenes' bindings: the parameterless and bool handlers are registered
// when it is made, the int one when it wakes, as game components do either.
class BindingProbe : public Component {
 public:
  std::vector<std::string> calls;
  BindingProbe() {
    RegisterInvoke("OnClickStart", &BindingProbe::OnClickStart);
    RegisterHandler("OnToggle", &BindingProbe::OnToggle);
  }
  void Awake() override { RegisterHandler("OnClickStar", &BindingProbe::OnClickStar); }

 private:
  void OnClickStart() { calls.push_back("start"); }
  void OnClickStar(int id) { calls.push_back("star " + std::to_string(id)); }
  void OnToggle(bool on) { calls.push_back(on ? "toggle on" : "toggle off"); }
};
// The tests add no probe themselves; the ones they read come with the loaded scenes.
CH_REGISTER_COMPONENT(BindingProbe);

class BindingTest : public UiFixture {
 protected:
  // The path starts below Canvas. A failed assertion leaves only this helper, so the test itself
  // goes on without the tap.
  void TapAt(const char* path) {
    Transform* t = runtime->Find("Canvas")->transform().Find(path);
    ASSERT_NE(t, nullptr) << path;
    Tap(UiLayout::ScreenCenter(*t->gameObject().GetComponent<RectTransform>()));
  }
  // Logic is looked up by name in the scene, anything else by path below Canvas. The object must
  // exist and carry a probe.
  std::vector<std::string> Calls(const char* object) {
    Transform* t = &runtime->Find("Logic")->transform();
    if (std::string(object) != "Logic") t = runtime->Find("Canvas")->transform().Find(object);
    return t->gameObject().GetComponent<BindingProbe>()->calls;
  }
};

TEST_F(BindingTest, SceneHandlersRunInOrderWithTheirArguments) {
  int errors = Log::errorCount();
  ASSERT_TRUE(runtime->LoadSceneNow("Bindings"));
  Frame();
  TapAt("Start");
  TapAt("Sound");
  // Two taps leave four entries, so one click can run several handlers, in list order.
  EXPECT_EQ(Calls("Logic"), (std::vector<std::string>{"start", "star 3", "toggle off", "toggle on"}));
  EXPECT_EQ(Log::errorCount(), errors);
}

TEST_F(BindingTest, HandlerOnAPopupShownLaterRunsOnceThePopupIsUp) {
  int errors = Log::errorCount();
  ASSERT_TRUE(runtime->LoadSceneNow("Bindings"));
  Frame();
  // The popup's probe registers its int handler in Awake, so the binding can be resolved only once
  // the popup is active. The unchanged error count shows that nothing was reported before that.
  runtime->Find("Canvas")->transform().Find("Rate/Popup")->gameObject().SetActive(true);
  Frame();
  TapAt("Rate/Popup/Star4");
  EXPECT_EQ(Calls("Rate/Popup"), std::vector<std::string>{"star 4"});
  EXPECT_EQ(Log::errorCount(), errors);
}

// Bad UI data in a scene file: bindings and layout values.
struct BrokenUiData {
  const char* scene;
  std::vector<const char*> mentions;
};

void PrintTo(const BrokenUiData& c, std::ostream* os) { *os << c.scene; }

class BrokenUiDataTest : public BindingTest, public ::testing::WithParamInterface<BrokenUiData> {};

TEST_P(BrokenUiDataTest, StopsTheLoadNamingFileObjectAndField) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(runtime->LoadSceneNow(GetParam().scene));
  std::string err = testing::internal::GetCapturedStderr();
  for (const char* m : GetParam().mentions) EXPECT_THAT(err, HasSubstr(m));
  // Exactly one line break: the whole problem has to fit in a single line of the log.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenUiDataTest,
    ::testing::Values(
        BrokenUiData{"BindingNoObject", {"BindingNoObject.json", "'Start'", "Button", "'onClick[0].target'", "Nowhere"}},
        BrokenUiData{"BindingNoComponent",
                      {"BindingNoComponent.json", "'Start'", "'onClick[0].component'", "NoSuchProbe", "'Logic'"}},
        BrokenUiData{"BindingNotRecord", {"BindingNotRecord.json", "'onClick[0]'", "must be an object"}},
        BrokenUiData{"BindingNoMethodField", {"BindingNoMethodField.json", "'onClick[0].method'", "missing"}},
        BrokenUiData{"ScalerMatchOutOfRange", {"ScalerMatchOutOfRange.json", "CanvasScaler", "'matchWidthOrHeight'"}},
        BrokenUiData{"AnchorsCrossed", {"AnchorsCrossed.json", "'Panel'", "RectTransform", "'anchorMax'"}}),
                         CaseName());

struct UnregisteredMethod {
  const char* scene;
  const char* field;
  const char* handler;
  // What the probe holds after two taps, from the bindings that still work.
  std::vector<std::string> callsLeft;
};

void PrintTo(const UnregisteredMethod& c, std::ostream* os) { *os << c.scene; }

class UnregisteredMethodTest : public BindingTest, public ::testing::WithParamInterface<UnregisteredMethod> {};

// The capture spans the load, the first frame and both taps, so a report repeated on each click
// would push the line count above two.
TEST_P(UnregisteredMethodTest, IsReportedOnceWhenTheButtonStartsAndDropped) {
  const UnregisteredMethod& c = GetParam();
  testing::internal::CaptureStderr();
  ASSERT_TRUE(runtime->LoadSceneNow(c.scene));
  Frame();
  TapAt("Start");
  TapAt("Start");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, HasSubstr(std::string("scene '") + c.scene + "'"));
  EXPECT_THAT(err, HasSubstr("object 'Canvas/Start' Button"));
  EXPECT_THAT(err, HasSubstr(c.field));
  EXPECT_THAT(err, HasSubstr(c.handler));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;  // the load line and the report
  EXPECT_EQ(Calls("Logic"), c.callsLeft);
}

// In the first scene the working binding still runs on both taps. In the second the name is
// registered, but without a parameter, so a binding that passes an int does not match it.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnregisteredMethodTest,
    ::testing::Values(UnregisteredMethod{"BindingUnknownMethod", "'onClick[1]'", "BindingProbe.OnClickNothing()",
                                         {"start", "start"}},
                      UnregisteredMethod{"BindingWrongArgument", "'onClick[0]'", "BindingProbe.OnClickStart(int)", {}}),
                         CaseName());

}  // namespace
}  // namespace ch::test
