/*
 * Plays the procedural motions of doors, bodies, hands, pets and vent lids by stepping
 * ProceduralMotion by hand, and reads the pose each leaves on a transform. An Animator's
 * controller name picks the motion, and its triggers and floats drive it. Poses are kept apart
 * from local positions, as a motion offset that is the identity at rest. The runtime owns the
 * objects, so it has to outlive the motion that poses them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/CrewBodyMotion.h"
#include "content/ProceduralMotion.h"
#include "platform/Services.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/rendering.h"

namespace ch {
namespace {

class ProceduralMotionTest : public ::testing::Test {
 protected:
  // A new runtime is made for each test, so the clock service has to be pointed at it again before
  // anything plays.
  void SetUp() override {
    runtime = std::make_unique<Runtime>(RuntimeSettings{});
    Services::Install({.clock = runtime.get()});
  }
  void TearDown() override {
    // The motion goes first: destroying it puts posed objects back at rest, and those objects
    // belong to the runtime.
    motion.reset();
    runtime.reset();
  }

  Animator* Animated(GameObject* object, const char* controller) {
    auto* animator = object->AddComponent<Animator>();
    animator->controller = controller;
    return animator;
  }
  // The sign of x is the side the panel is on, and the tests expect it to slide further that way.
  // The collider is there because a disabled one marks the door as open.
  GameObject* Panel(GameObject* door, const char* name, float x) {
    GameObject* panel = runtime->CreateObject(name, &door->transform());
    panel->transform().SetLocalPosition(Vec3(x, 0, 0));
    panel->AddComponent<Renderer>()->mesh = "door_panel";
    panel->AddComponent<BoxCollider>();
    return panel;
  }
  // Runs the motion for `seconds` in steps of a 60th.
  void Play(float seconds) {
    // Adding a half rounds to the nearest step, so a product such as 0.15 * 60 landing just under
    // 9 still gives 9 steps. Only the motion advances; the runtime runs no frame here.
    for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) motion->Advance(1.0f / 60.0f);
  }
  static const Mat4& Pose(const GameObject* object) { return object->transform().motionOffset(); }
  // glm matrices are stored by column, and the fourth column holds the translation.
  static Vec3 Offset(const GameObject* object) { return Vec3(Pose(object)[3]); }
  // The length of each of the first three columns is the scale along that axis; a rotation in the
  // pose does not change it.
  static Vec3 Scale(const GameObject* object) {
    const Mat4& pose = Pose(object);
    return Vec3(glm::length(Vec3(pose[0])), glm::length(Vec3(pose[1])), glm::length(Vec3(pose[2])));
  }

  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<ProceduralMotion> motion = std::make_unique<ProceduralMotion>();
};

TEST_F(ProceduralMotionTest, DoorPanelsSlideApartOnOpenAndBackOnClose) {
  GameObject* door = runtime->CreateObject("Door");
  Animator* animator = Animated(door, "door");
  GameObject* left = Panel(door, "PanelLeft", -0.5f);
  GameObject* right = Panel(door, "PanelRight", 0.5f);
  // Half a second without a trigger shows that a door with enabled panel colliders rests closed.
  Play(0.5f);
  EXPECT_NEAR(Offset(left).x, 0.0f, 1e-4f);
  animator->SetTrigger("Open");
  Play(0.5f);
  EXPECT_LT(Offset(left).x, -0.8f);
  EXPECT_GT(Offset(right).x, 0.8f);
  EXPECT_EQ(door->transform().GetChild(0)->localPosition(), Vec3(-0.5f, 0, 0)) << "gameplay transforms stay put";
  animator->SetTrigger("Close");
  Play(0.5f);
  EXPECT_NEAR(Offset(right).x, 0.0f, 1e-4f);
}

// The door blocker switches a door's panel colliders off while it is open.
TEST_F(ProceduralMotionTest, ADoorWhosePanelsLetThroughStartsOpen) {
  GameObject* door = runtime->CreateObject("Door");
  Animated(door, "door");
  GameObject* left = Panel(door, "PanelLeft", -0.5f);
  left->GetComponent<BoxCollider>()->SetEnabled(false);
  // One step is enough to find the panel fully aside: a door that starts open is put there at
  // once, without a slide.
  Play(1.0f / 60.0f);
  EXPECT_LT(Offset(left).x, -0.8f);
}

TEST_F(ProceduralMotionTest, ABodyDisappearsIntoAVentAndComesBack) {
  GameObject* model = runtime->CreateObject("Model");
  Animator* animator = Animated(model, "player_body");
  Play(0.2f);
  animator->SetTrigger("VentDown");
  Play(1.0f / 60.0f);
  EXPECT_GT(Offset(model).y, 0.3f) << "starts where the floor was";
  Play(0.5f);
  EXPECT_LT(Scale(model).y, 0.01f) << "hidden inside the vent";
  Play(2.0f);
  EXPECT_LT(Scale(model).y, 0.01f) << "stays hidden while inside";
  animator->SetTrigger("VentUp");
  Play(0.5f);
  EXPECT_GT(Scale(model).y, 0.9f);
  EXPECT_NEAR(Offset(model).y, 0.0f, 0.08f);
}

TEST_F(ProceduralMotionTest, WalkingBobsAndStandingDoesNot) {
  GameObject* model = runtime->CreateObject("Model");
  Animator* animator = Animated(model, "crewmate_body");
  // A negative speed stands for standing still, a positive one for walking.
  animator->SetFloat("Speed", -1);
  float standing = 0, walking = 0;
  for (int i = 0; i < 60; ++i) {
    motion->Advance(1.0f / 60.0f);
    // The highest point over a whole second is kept, since a single sample could catch the bob at
    // its low point.
    standing = std::max(standing, Offset(model).y);
  }
  animator->SetFloat("Speed", 1);
  for (int i = 0; i < 60; ++i) {
    motion->Advance(1.0f / 60.0f);
    walking = std::max(walking, Offset(model).y);
  }
  EXPECT_LT(standing, 0.005f);
  EXPECT_GT(walking, 0.04f);
}

TEST_F(ProceduralMotionTest, TriggersAreConsumedOnceAndUnknownOnesLeftAlone) {
  GameObject* hand = runtime->CreateObject("Hand");
  Animator* animator = Animated(hand, "hand");
  animator->SetTrigger("Attack");
  // The hand's motion has no use for this name, so it has to stay set for whoever else may read
  // it.
  animator->SetTrigger("Wave");
  Play(0.15f);
  EXPECT_FALSE(animator->IsTriggerSet("Attack"));
  EXPECT_TRUE(animator->IsTriggerSet("Wave"));
  EXPECT_NE(Pose(hand), Mat4(1.0f)) << "the swing is running";
}

TEST_F(ProceduralMotionTest, TheVentLidFlipsUpAboutItsFarEdgeAndShutsAgain) {
  GameObject* vent = runtime->CreateObject("Vent");
  Animator* animator = Animated(vent, "vent_lid");
  GameObject* lid = runtime->CreateObject("Lid", &vent->transform());
  animator->SetTrigger("Open");
  Play(0.4f);
  // Follows a point on the lid's near edge through the pose; w = 1 makes the translation count
  // too.
  Vec3 nearEdge = Vec3(Pose(lid) * Vec4(0, 0, -0.3f, 1));
  EXPECT_GT(nearEdge.y, 0.4f) << "the near edge is lifted";
  Play(1.5f);
  // No closing trigger was given, so the lid shuts by itself. The comparison is exact: the motion
  // has to end on the identity and not merely close to it.
  EXPECT_EQ(Pose(lid), Mat4(1.0f)) << "shut again, at rest";
}

TEST_F(ProceduralMotionTest, DestroyedAnimatorsLeaveNoPose) {
  GameObject* pet = runtime->CreateObject("Pet");
  Animated(pet, "pet");
  Play(0.1f);
  EXPECT_EQ(motion->posedCount(), 1u);
  runtime->Destroy(pet);
  // Destruction is followed by a runtime frame and then a motion step before the count is read,
  // giving the motion its chance to drop the entry.
  runtime->RunFrame(1.0f / 60.0f);
  Play(1.0f / 60.0f);
  EXPECT_EQ(motion->posedCount(), 0u);
}

TEST_F(ProceduralMotionTest, LeavingTheSceneOrRemovingTheMotionPutsObjectsAtRest) {
  GameObject* hopper = runtime->CreateObject("Pet");
  GameObject* walker = runtime->CreateObject("Model");
  Animated(hopper, "pet");
  Animated(walker, "crewmate_body")->SetFloat("Speed", 1);
  Play(0.3f);
  ASSERT_NE(Pose(hopper), Mat4(1.0f));
  ASSERT_NE(Pose(walker), Mat4(1.0f));
  motion->SceneLeaving();
  EXPECT_EQ(Pose(hopper), Mat4(1.0f));
  // The motion is used on after SceneLeaving, so its destructor is tested as a second way to put
  // objects at rest.
  Play(0.3f);
  motion.reset();
  EXPECT_EQ(Pose(walker), Mat4(1.0f));
}

}  // namespace
}  // namespace ch
