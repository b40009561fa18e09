#include <gmock/gmock.h>

#include "PhysicsFixture.h"

namespace ch::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A dead body's trigger and a crewmate standing in it: the crewmate's capsule is on "Crewmate",
// whose parent "Crew" holds the kinematic body.
class ContactEnd : public PhysicsFixture {
 public:
  void SetUp() override {
    PhysicsFixture::SetUp();
    body = Object("DeadBody", Vec3(0.0f), nullptr, "Body");
    Sphere(body, 0.5f, true);
    Probe(body);
    crew = Object("Crew", Vec3(0.3f, 0, 0));
    Body(crew, true);
    Probe(crew);
    crewmate = Object("Crewmate", Vec3(0.0f), crew, "Crewmate");
    capsule = Capsule(crewmate, 0.3f, 1.8f);
    Probe(crewmate);
    Frames(3);
  }
  void DestroyCrew() { runtime->Destroy(crew); }
  void DestroyCrewmate() { runtime->Destroy(crewmate); }
  void DeactivateCrew() { crew->SetActive(false); }
  void DeactivateCrewmate() { crewmate->SetActive(false); }
  void DisableCapsule() { capsule->SetEnabled(false); }

  GameObject* body = nullptr;
  GameObject* crew = nullptr;
  GameObject* crewmate = nullptr;
  CapsuleCollider* capsule = nullptr;
};

// Which objects of the ending side are still alive and active afterwards, and so hear the exit.
struct EndCase {
  const char* name;
  void (ContactEnd::*end)();
  bool crewHears;
  bool crewmateHears;
};

class ContactEnding : public ContactEnd, public ::testing::WithParamInterface<EndCase> {
 protected:
  void End() { (this->*GetParam().end)(); }
};

TEST_P(ContactEnding, TheOtherSideHearsOneExitNamingTheColliderThatWent) {
  ASSERT_THAT(heard["DeadBody"], ElementsAre("enter Crewmate@Crew"));
  ASSERT_THAT(heard["Crew"], ElementsAre("enter Body@-"));
  End();
  Frames(5);
  EXPECT_THAT(heard["DeadBody"], ElementsAre("enter Crewmate@Crew", "exit Crewmate@Crew"));
}

TEST_P(ContactEnding, TheEndingSideHearsAnExitOnlyWhereAliveAndActive) {
  End();
  Frames(5);
  const std::vector<std::string> entered{"enter Body@-"};
  const std::vector<std::string> exited{"enter Body@-", "exit Body@-"};
  EXPECT_EQ(heard["Crew"], GetParam().crewHears ? exited : entered);
  EXPECT_EQ(heard["Crewmate"], GetParam().crewmateHears ? exited : entered);
}

INSTANTIATE_TEST_SUITE_P(Ends, ContactEnding,
                         ::testing::Values(EndCase{"DestroyBodyOwner", &ContactEnd::DestroyCrew, false, false},
                                           EndCase{"DestroyColliderObject", &ContactEnd::DestroyCrewmate, true, false},
                                           EndCase{"DeactivateBodyOwner", &ContactEnd::DeactivateCrew, false, false},
                                           EndCase{"DeactivateColliderObject", &ContactEnd::DeactivateCrewmate, true,
                                                   false},
                                           EndCase{"DisableCollider", &ContactEnd::DisableCapsule, true, true}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(ContactEnd, ReactivatedSideStartsANewContact) {
  crew->SetActive(false);
  Frames(3);
  crew->SetActive(true);
  Frames(3);
  EXPECT_THAT(heard["DeadBody"], ElementsAre("enter Crewmate@Crew", "exit Crewmate@Crew", "enter Crewmate@Crew"));
  EXPECT_THAT(heard["Crew"], ElementsAre("enter Body@-", "enter Body@-"));
}

TEST_F(ContactEnd, ExitArrivesInTheFrameTheObjectIsDestroyedIn) {
  runtime->Destroy(crew);
  Frame(0.001f);  // too short for a physics step: the exit comes with the destruction
  EXPECT_THAT(heard["DeadBody"], ElementsAre("enter Crewmate@Crew", "exit Crewmate@Crew"));
}

// Switches off what it touches, as a crewmate's death switches its object off.
class DeactivateOnEnter : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
};

// The trap is registered first, so it hears the enter first and switches the victim off before
// the victim's own enter: the victim then hears neither that enter nor an exit.
TEST_F(PhysicsFixture, SideSwitchedOffByTheOthersEnterHearsNothing) {
  GameObject* trap = Object("Trap", Vec3(0.0f), nullptr, "Trap");
  Sphere(trap, 0.5f, true);
  trap->AddComponent<DeactivateOnEnter>();
  Probe(trap);
  GameObject* victim = Object("Victim", Vec3(-3, 0, 0), nullptr, "Victim");
  Body(victim, true);
  Sphere(victim, 0.5f);
  Probe(victim);
  for (float x = -3.0f; x <= 0.0f; x += 0.1f) {
    const Vec3 p = victim->transform().localPosition();
    victim->transform().SetLocalPosition(Vec3(x, p.y, p.z));
    Frames(2);
  }
  EXPECT_THAT(heard["Trap"], ElementsAre("enter Victim@-", "exit Victim@-"));
  EXPECT_THAT(heard["Victim"], IsEmpty());
}

}  // namespace
}  // namespace ch::test
