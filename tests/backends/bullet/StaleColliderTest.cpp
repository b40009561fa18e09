// A collider that stops being active and enabled is met by no ray from the world's next query on,
// even where no hook tells the world: here the world is not the installed one, so OnDisable and
// OnDestroy never reach it and it has to notice each way a collider goes by itself.
#include "PhysicsFixture.h"

namespace ch::test {
namespace {

const Ray kForward{Vec3(0.0f), Vec3(0, 0, 1)};

// A wall ahead under a holder, and an inactive object elsewhere.
class StaleCollider : public PhysicsFixture {
 public:
  void SetUp() override {
    PhysicsFixture::SetUp();
    holder = Object("Holder", Vec3(0.0f));
    wall = Object("Wall", Vec3(0, 0, 10), holder);
    box = Box(wall, Vec3(1.0f));
    inactive = Object("Inactive", Vec3(0.0f));
    inactive->SetActive(false);
    InstallServices({});
  }
  // The name of the object the ray meets first, or "" for none.
  std::string Hit() {
    RaycastHit hit;
    return world->Raycast(kForward, 100.0f, Physics::kAllLayers, QueryTriggers::Collide, hit)
               ? hit.collider->gameObject().name
               : "";
  }

  void DestroyWall() { runtime->Destroy(wall); }
  void DestroyHolder() { runtime->Destroy(holder); }
  void DeactivateWall() { wall->SetActive(false); }
  void DeactivateHolder() { holder->SetActive(false); }
  void DisableBox() { box->SetEnabled(false); }
  void MoveWallUnderTheInactive() { wall->transform().SetParent(&inactive->transform()); }
  // Nearer than the wall, and off when it joins the world.
  void AddSwitchedOffColliderAhead() { world->AddCollider(*Box(Object("Near", Vec3(0, 0, 5), inactive), Vec3(1.0f))); }

  GameObject* holder = nullptr;
  GameObject* wall = nullptr;
  GameObject* inactive = nullptr;
  BoxCollider* box = nullptr;
};

struct GoneCase {
  const char* name;
  void (StaleCollider::*change)();
  const char* hitAfter;
};

void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

class StaleColliderGoes : public StaleCollider, public ::testing::WithParamInterface<GoneCase> {};

// The first cast brings the world up to date; the change comes after it, inside the same frame.
TEST_P(StaleColliderGoes, IsMissedByTheNextRay) {
  ASSERT_EQ(Hit(), "Wall");
  (this->*GetParam().change)();
  EXPECT_EQ(Hit(), GetParam().hitAfter);
}

// The step syncs the world too: the ray after it must not meet a collider the step kept.
TEST_P(StaleColliderGoes, IsMissedAfterTheNextStep) {
  ASSERT_EQ(Hit(), "Wall");
  (this->*GetParam().change)();
  runtime->RunFrame(Runtime::kFixedStep);
  EXPECT_EQ(Hit(), GetParam().hitAfter);
}

INSTANTIATE_TEST_SUITE_P(Changes, StaleColliderGoes,
                         ::testing::Values(GoneCase{"DestroyItsObject", &StaleCollider::DestroyWall, ""},
                                           GoneCase{"DestroyItsParent", &StaleCollider::DestroyHolder, ""},
                                           GoneCase{"DeactivateItsObject", &StaleCollider::DeactivateWall, ""},
                                           GoneCase{"DeactivateItsParent", &StaleCollider::DeactivateHolder, ""},
                                           GoneCase{"DisableIt", &StaleCollider::DisableBox, ""},
                                           GoneCase{"MoveItUnderAnInactiveObject",
                                                    &StaleCollider::MoveWallUnderTheInactive, ""},
                                           GoneCase{"AddAnotherThatIsOff",
                                                    &StaleCollider::AddSwitchedOffColliderAhead, "Wall"}),
                         [](const ::testing::TestParamInfo<GoneCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ch::test
