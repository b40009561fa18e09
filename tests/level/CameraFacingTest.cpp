// Panels turned to the camera: each ends with the camera's world rotation whatever its parent
// faces, and panels turned together get the very rotation they get when turned one at a time.
#include "LevelFixture.h"
#include "level/CameraFacing.h"

namespace ch::test {
namespace {

struct PanelCase {
  const char* name;
  Quat parentRotations[3];
  int parentOf[3];  // index into the parents, -1 for none
};

class CameraFacingPanels : public LevelFixture {};

TEST_F(CameraFacingPanels, TurnedTogetherOrAloneThePanelsLookTheCameraWay) {
  const Quat cameraRotation = glm::normalize(Quat(0.9f, -0.3f, 0.2f, 0.1f));
  AddCamera(Vec3(0, 5, -5), cameraRotation);
  const Quat turned = glm::normalize(Quat(0.7f, 0.0f, 0.7f, 0.1f));
  const Quat leaning = glm::normalize(Quat(0.5f, 0.5f, 0.1f, 0.0f));
  const Quat none(1, 0, 0, 0);
  const PanelCase cases[] = {
      {"siblings", {turned, none, none}, {0, 0, 0}},
      {"two parents", {turned, leaning, none}, {0, 1, 0}},
      {"no parent", {none, none, none}, {-1, -1, 0}},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* together[3];
    Transform* alone[3];
    for (Transform** panels : {together, alone}) {
      GameObject* parents[3];
      for (int p = 0; p < 3; ++p) {
        parents[p] = runtime->CreateObject("Owner");
        parents[p]->transform().SetLocalRotation(c.parentRotations[p]);
      }
      for (int i = 0; i < 3; ++i) {
        Transform* parent = c.parentOf[i] < 0 ? nullptr : &parents[c.parentOf[i]]->transform();
        panels[i] = &runtime->CreateObject("Panel", parent)->transform();
      }
    }
    CameraFacing::Apply({together[0], together[1], together[2]});
    for (Transform* panel : alone) CameraFacing::Apply(*panel);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(SameBits(together[i]->localRotation(), alone[i]->localRotation())) << "panel " << i;
      const Quat world = together[i]->rotation();
      EXPECT_NEAR(std::abs(glm::dot(world, cameraRotation)), 1.0f, 1e-5f) << "panel " << i;
    }
  }
}

}  // namespace
}  // namespace ch::test
