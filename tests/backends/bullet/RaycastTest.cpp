/*
 * Casts single and collecting rays through Physics into a stepping Bullet world and checks reach,
 * layer masks, trigger handling, bodies made of several child colliders, face normals, and changes
 * made since the last step. Ahead places colliders on the line kForward looks along, Frames lets
 * the world take them in, and HitTag reduces a cast's answer to a tag that can be compared. Case
 * tables drive the reach, mask and RaycastAll tests, while the others build their own scene.
 * Shapes from Ahead extend half a unit towards the ray, so one placed at d is met at d - 0.5.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

constexpr int kButtonLayer = 5;
constexpr int kWallLayer = 3;
const Ray kForward{Vec3(0.0f), Vec3(0, 0, 1)};

class Raycast : public PhysicsFixture {
 protected:
  // A unit box (or sphere trigger) straight ahead at `distance`.
  Collider* Ahead(const std::string& name, float distance, int layer, bool trigger = false,
                  const std::string& tag = "") {
    // With the tag falling back to the name, a collider made here never answers HitTag with the ""
    // that stands for a miss.
    GameObject* o = Object(name, Vec3(0, 0, distance), nullptr, tag.empty() ? name : tag);
    o->layer = layer;
    // The cast gives both branches a common type: SphereCollider* and BoxCollider* do not convert
    // to each other.
    return trigger ? static_cast<Collider*>(Sphere(o, 0.5f, true)) : Box(o, Vec3(1.0f));
  }
  // The tag of what the ray hits, or "" for nothing.
  std::string HitTag(int mask, float maxDistance = 100.0f, QueryTriggers triggers = QueryTriggers::Collide,
                     const Ray& ray = kForward) {
    RaycastHit hit;
    return Physics::Raycast(ray, maxDistance, mask, hit, triggers) ? hit.collider->gameObject().tag : "";
  }
};

struct ReachCase {
  float distance;
  bool hit;
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.distance << (c.hit ? "Hits" : "Misses"); }

class RaycastReach : public Raycast, public ::testing::WithParamInterface<ReachCase> {};

// The near face decides, not the centre: a box at 99 shows its face at 98.5 and is hit, one at 120
// shows it at 119.5, beyond the ray's 100.
TEST_P(RaycastReach, HitsTheTaggedButtonOnlyWithinAHundredUnits) {
  Ahead("Button", GetParam().distance, kButtonLayer, false, "ButtonKill");
  Frames(2);
  RaycastHit hit;
  bool found = Physics::Raycast(kForward, 100.0f, 1 << kButtonLayer, hit);
  ASSERT_EQ(found, GetParam().hit);
  // After a miss there is no collider to read, so the checks below apply to hits alone.
  if (!found) return;
  EXPECT_EQ(hit.collider->gameObject().tag, "ButtonKill");
  // The face itself, to float rounding at 100 units.
  EXPECT_NEAR(hit.distance, GetParam().distance - 0.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, GetParam().distance - 0.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Distances, RaycastReach,
                         ::testing::Values(ReachCase{10.0f, true}, ReachCase{99.0f, true}, ReachCase{120.0f, false}),
                         CaseName());

struct MaskCase {
  const char* name;
  int mask;
  const char* expected;  // tag hit, "" for none
};

class RaycastMask : public Raycast, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(RaycastMask, SkipsCollidersOutsideTheMask) {
  // The wall's face at 4.5 stands before the button's at 9.5. "ButtonsOnly" therefore shows that a
  // masked-out collider does not stop the ray, and "ButtonsAndWalls" that the nearer one still
  // wins when both count.
  Ahead("Wall", 5.0f, kWallLayer);
  Ahead("Button", 10.0f, kButtonLayer);
  Frames(2);
  EXPECT_EQ(HitTag(GetParam().mask), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Masks, RaycastMask,
                         ::testing::Values(MaskCase{"Everything", Physics::kAllLayers, "Wall"},
                                           MaskCase{"ButtonsOnly", 1 << kButtonLayer, "Button"},
                                           MaskCase{"WallsOnly", 1 << kWallLayer, "Wall"},
                                           MaskCase{"ButtonsAndWalls", (1 << kButtonLayer) | (1 << kWallLayer), "Wall"},
                                           MaskCase{"Neither", 1 << 7, ""}),
                         [](const ::testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.name); });

TEST_F(Raycast, HitsTriggersUnlessToldToIgnoreThem) {
  Ahead("Trigger", 5.0f, 0, true);
  Ahead("Wall", 10.0f, 0);
  Frames(2);
  EXPECT_EQ(HitTag(Physics::kAllLayers), "Trigger");
  EXPECT_EQ(HitTag(Physics::kAllLayers, 100.0f, QueryTriggers::Ignore), "Wall");
}

TEST_F(Raycast, JudgesEachChildOfABodyByItsOwnLayer) {
  GameObject* crewmate = Object("Crewmate", Vec3(0, 0, 10), nullptr, "Crewmate");
  Body(crewmate, true);
  Capsule(crewmate, 0.3f, 1.8f);
  // The button's local -1 puts it at z = 9 with its face at 8.75, ahead of the capsule's side at
  // 9.7. It has no body of its own and belongs to the crewmate's.
  GameObject* button = Object("Button", Vec3(0, 0, -1), crewmate, "ButtonKill");
  button->layer = kButtonLayer;
  Box(button, Vec3(0.5f));
  Frames(2);
  EXPECT_EQ(HitTag(Physics::kAllLayers), "ButtonKill") << "the button stands in front of the capsule";
  // The crewmate keeps its default layer, which this mask expects to be 0; the button in front
  // must be passed over although it shares the body.
  EXPECT_EQ(HitTag(1 << 0), "Crewmate");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kForward, 100.0f, 1 << kButtonLayer, hit));
  // The collider hit sits on the child, yet the hit must name the body of the parent.
  EXPECT_EQ(hit.rigidbody(), crewmate->GetComponent<Rigidbody>());
}

TEST_F(Raycast, MeetsTheNearestChildOfABodyWhicheverCameFirst) {
  GameObject* cart = Object("Cart", Vec3(0, 0, 6), nullptr, "Cart");
  Body(cart, true);
  // Added before "Front" though it is farther: its face is at 8.5 against 4.5. Taking the first
  // child that the ray meets, in order of creation, would answer "Back".
  Box(Object("Back", Vec3(0, 0, 3), cart, "Back"), Vec3(1.0f));
  Box(Object("Front", Vec3(0, 0, -1), cart, "Front"), Vec3(1.0f));
  Sphere(Object("Reach", Vec3(0, 0, -3), cart, "Reach"), 0.5f, true);
  Frames(2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kForward, 100.0f, Physics::kAllLayers, hit, QueryTriggers::Ignore));
  EXPECT_EQ(hit.collider->gameObject().tag, "Front");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  // The trigger sphere spans z = 2.5 to 3.5, nearer than both boxes.
  EXPECT_EQ(HitTag(Physics::kAllLayers), "Reach") << "the trigger child, when triggers count";
}

TEST_F(Raycast, TurnedWallAnswersWithItsFaceNormal) {
  GameObject* wall = Object("Wall", Vec3(0, 0, 10), nullptr, "Wall");
  wall->transform().SetLocalRotation(Euler(0, 30, 0));
  Box(wall, Vec3(4, 2, 0.2f));
  Frames(2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kForward, 100.0f, Physics::kAllLayers, hit));
  // The wall's local -z side faces the ray. Comparing by dot product also checks the sign: a
  // normal pointing away from the ray would give -1.
  const Vec3 face = wall->transform().rotation() * Vec3(0, 0, -1);
  EXPECT_NEAR(glm::dot(hit.normal, face), 1.0f, 1e-5f);
  // Half the thickness, 0.1, is measured along the normal; along a ray 30 degrees off it that
  // becomes 0.1 / cos 30 = 0.1155, so the face is met at about 9.8845.
  EXPECT_NEAR(hit.distance, 10.0f - 0.1f / std::cos(glm::radians(30.0f)), 1e-4f);
  EXPECT_NEAR(hit.point.z, hit.distance, 1e-4f);
}

struct AllCase {
  const char* name;
  Ray ray;
  float maxDistance;
  int mask;
  QueryTriggers triggers;
  // Length of the array offered for hits; when more colliders lie on the ray, the nearest ones
  // must be kept.
  std::size_t room;
  const char* expected;  // the tags met, nearest first
};

void PrintTo(const AllCase& c, std::ostream* os) { *os << c.name; }

class RaycastAll : public Raycast, public ::testing::WithParamInterface<AllCase> {};

TEST_P(RaycastAll, MeetsEveryColliderAlongTheRayNearestFirst) {
  // Created out of order on purpose of the check: the faces lie at 14.5, 4.5, 6.5 and 9.5, so the
  // creation order cannot pass for nearest first.
  Ahead("Far", 15.0f, kWallLayer);
  Ahead("Near", 5.0f, 0);
  Ahead("Trigger", 7.0f, 0, true);
  Ahead("Mid", 10.0f, 0);
  Frames(2);
  const AllCase& c = GetParam();
  std::vector<RaycastHit> hits(c.room);
  const std::size_t found = Physics::RaycastAll(c.ray, c.maxDistance, c.mask, hits, c.triggers);
  std::string tags;
  for (std::size_t i = 0; i < found; ++i) {
    tags += (i ? " " : "") + hits[i].collider->gameObject().tag;
    RaycastHit single;
    // Starts 0.1 before the reported surface, past the nearer colliders, so the single cast must
    // meet this same collider at 0.1.
    const Ray from{c.ray.origin + c.ray.direction * (hits[i].distance - 0.1f), c.ray.direction};
    ASSERT_TRUE(Physics::Raycast(from, 1.0f, c.mask, single, c.triggers));
    EXPECT_EQ(single.collider, hits[i].collider) << "each as a cast from just before it meets it";
    EXPECT_NEAR(single.distance, 0.1f, 1e-4f);
    EXPECT_NEAR(glm::distance(hits[i].point, c.ray.origin + c.ray.direction * hits[i].distance), 0.0f, 1e-4f);
  }
  EXPECT_EQ(tags, c.expected);
}

// Starts at the centre of "Near", which must then be left out of the hits.
const Ray kFromInsideNear{Vec3(0, 0, 5), Vec3(0, 0, 1)};

// "CutShort" ends at 9.6, just beyond Mid's face at 9.5 and well before Far's at 14.5. The two
// "RoomFor" cases fill the array before the ray runs out of colliders, and "NoRoom" offers an
// empty one.
INSTANTIATE_TEST_SUITE_P(
    Scenes, RaycastAll,
    ::testing::Values(
        AllCase{"All", kForward, 100, Physics::kAllLayers, QueryTriggers::Collide, 8, "Near Trigger Mid Far"},
        AllCase{"TriggersIgnored", kForward, 100, Physics::kAllLayers, QueryTriggers::Ignore, 8, "Near Mid Far"},
        AllCase{"RoomForTwo", kForward, 100, Physics::kAllLayers, QueryTriggers::Collide, 2, "Near Trigger"},
        AllCase{"RoomForOne", kForward, 100, Physics::kAllLayers, QueryTriggers::Ignore, 1, "Near"},
        AllCase{"CutShort", kForward, 9.6f, Physics::kAllLayers, QueryTriggers::Collide, 8, "Near Trigger Mid"},
        AllCase{"LayerMask", kForward, 100, 1 << kWallLayer, QueryTriggers::Collide, 8, "Far"},
        AllCase{"FromInsideTheNearest", kFromInsideNear, 100, Physics::kAllLayers, QueryTriggers::Ignore, 8, "Mid Far"},
        AllCase{"NoRoom", kForward, 100, Physics::kAllLayers, QueryTriggers::Collide, 0, ""}),
    CaseName());

TEST_F(Raycast, SeesObjectsWhereTheyAreNow) {
  Collider* button = Ahead("Button", 10.0f, 0);
  Frames(2);
  // No Frames call follows this move or the later addition, so the casts themselves must bring the
  // world up to date.
  button->transform().SetLocalPosition(Vec3(20, 0, 10));
  EXPECT_EQ(HitTag(Physics::kAllLayers), "") << "moved out of the way since the last step";
  Ahead("Late", 30.0f, 0);
  EXPECT_EQ(HitTag(Physics::kAllLayers), "Late") << "added since the last step";
}

TEST_F(Raycast, IgnoresTheColliderItStartsIn) {
  // Spans z = -0.5 to 0.5 around the ray's origin.
  Ahead("Around", 0.0f, 0);
  Ahead("Wall", 10.0f, 0);
  Frames(2);
  EXPECT_EQ(HitTag(Physics::kAllLayers), "Wall");
}

TEST_F(Raycast, DisabledColliderIsNotHit) {
  Collider* button = Ahead("Button", 10.0f, 0);
  Frames(2);
  // Disabled after the world has already stepped with it, and cast at once without another step.
  button->SetEnabled(false);
  EXPECT_EQ(HitTag(Physics::kAllLayers), "");
}

}  // namespace
}  // namespace ch::test
