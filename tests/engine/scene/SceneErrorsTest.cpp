/*
 * Loads broken scenes and checks that each fails with a single line on stderr containing the words
 * its case lists, and leaves no objects. The last test takes the other route: a load requested
 * from a running scene fails during the next frame and ends the run.
 */
#include <gmock/gmock.h>

#include "RuntimeFixture.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

using ::testing::HasSubstr;

struct BrokenScene {
  const char* scene;
  std::vector<const char*> mentions;
};

void PrintTo(const BrokenScene& c, std::ostream* os) { *os << c.scene; }

class SceneErrors : public RuntimeFixture, public ::testing::WithParamInterface<BrokenScene> {};

TEST_P(SceneErrors, FailWithOneMessageNamingWhatIsWrongAndLeaveNothingBehind) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(runtime->LoadSceneNow(GetParam().scene));
  std::string err = testing::internal::GetCapturedStderr();
  for (const char* m : GetParam().mentions) EXPECT_THAT(err, HasSubstr(m));
  // One newline means one message, so a load that reported the same fault twice would fail here.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  Frames(1);
  EXPECT_EQ(runtime->objectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneErrors,
    ::testing::Values(BrokenScene{"MissingField", {"MissingField.json", "'Broken'", "Probe", "'label'", "missing"}},
                      BrokenScene{"WrongKind", {"WrongKind.json", "'Broken'", "Probe", "'label'", "string"}},
                      BrokenScene{"UnknownType", {"UnknownType.json", "'Broken'", "NoSuchThing"}},
                      BrokenScene{"BadPath", {"BadPath.json", "'peer'", "Nowhere/Else"}},
                      BrokenScene{"NotJson", {"NotJson.json", "not valid JSON"}},
                      BrokenScene{"NoSuchScene", {"NoSuchScene", "not found"}}),
                         CaseName());

// A plain TEST_F on the parameterised fixture, so GetParam must not be called in it.
TEST_F(SceneErrors, PendingLoadOfAMissingSceneEndsTheRunWithAnError) {
  ASSERT_TRUE(runtime->LoadSceneNow("Second"));
  testing::internal::CaptureStderr();
  // The capture spans both the request and the frame, so the message is caught whichever of them
  // writes it.
  runtime->LoadScene("Level_99");
  Frames(1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, HasSubstr("Level_99"));
  EXPECT_TRUE(runtime->quitRequested());
  EXPECT_NE(runtime->exitCode(), 0);
}

}  // namespace
}  // namespace ch::test
