/*
 * Loads joystick scenes from the fixture folder and checks both outcomes: a good scene fills the
 * component's fields and picture references, and a bad value makes the load fail with a message on
 * stderr.
 */
#include "InputFixture.h"

namespace ch::test {
namespace {

using JoystickSceneTest = InputFixture;

TEST_F(JoystickSceneTest, ReadsItsFieldsAndHidesItsPicturesUntilPressed) {
  ASSERT_TRUE(runtime->LoadSceneNow("Joystick"));
  auto* joystick = runtime->Find("Joystick")->GetComponent<Joystick>();
  EXPECT_FLOAT_EQ(joystick->knobRadius, 80);
  EXPECT_FLOAT_EQ(joystick->deadZone, 0.2f);
  ASSERT_TRUE(joystick->background);
  ASSERT_TRUE(joystick->handle);
  EXPECT_EQ(joystick->handle->gameObject().name, "Handle");
  // No frame has run yet, so the picture must already be hidden when the load returns.
  EXPECT_FALSE(joystick->background->gameObject().activeSelf());
  input.Press({300, 300});
  Frame();
  EXPECT_TRUE(joystick->background->gameObject().activeSelf());
}

struct BadScene {
  const char* scene;
  const char* field;
};

class JoystickBadSceneTest : public InputFixture, public ::testing::WithParamInterface<BadScene> {};

// The message has to contain both the scene's name and the field's. A load that fails for another
// reason would otherwise pass as the expected failure.
TEST_P(JoystickBadSceneTest, WrongValueStopsTheLoadNamingTheField) {
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(runtime->LoadSceneNow(GetParam().scene));
  std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find(GetParam().scene), std::string::npos) << message;
  EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Cases, JoystickBadSceneTest,
                         ::testing::Values(BadScene{"BadKnobRadiusZero", "knobRadius"},
                                           BadScene{"BadDeadZoneOne", "deadZone"},
                                           BadScene{"BadHandleOutsideBackground", "handle"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace ch::test
