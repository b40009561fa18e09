// The hidden-player measure: the player counts as hidden while more than half of the nine body
// points sit behind something drawn opaque. Walls are set up to cover whole rows and columns of
// points, reading where each ray crosses the wall from the camera the level really has.
#include <algorithm>
#include <ostream>
#include <vector>

#include "LevelFixture.h"
#include "level/OcclusionFade.h"
#include "level/Sightline.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

constexpr float kWallZ = -1.0f;  // between the player and the camera behind it
constexpr float kThin = 0.05f;

// A room with the player in it and the wall fade off, so walls stay as opaque as they are built.
class SightlineRoom : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    player = SpawnRoom();
    Camera::main()->GetComponent<OcclusionFade>()->SetEnabled(false);
    Built();
    Frames(2);
  }
  Player* player = nullptr;
};

struct CoverCase {
  const char* name;
  float left, right;  // of the wall, across the view
  int rows;           // of body points, from the feet up, that the wall rises above
  bool fadedWallBefore;  // a faded wall across the whole view stands nearer the camera
  bool hidden;
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class SightlineCover : public SightlineRoom, public ::testing::WithParamInterface<CoverCase> {
 protected:
  // The height at which the ray from the camera to a point of the body's `row` crosses z.
  float Crossing(int row, float z) const {
    const Camera& camera = *Camera::main();
    const Vec3 eye = camera.transform().position();
    const Vec3 point = Sightline::BodyPoints(camera, player->transform().position(), 0.0f)[row * 3 + 1];
    return eye.y + (point.y - eye.y) * (z - eye.z) / (point.z - eye.z);
  }
  // A top halfway between the crossings of the rows it clears and of the row above them.
  float TopOver(int rows) const {
    if (rows == 0) return kFloor + 0.01f;
    const float covered = Crossing(rows - 1, kWallZ + kThin);
    return rows == 3 ? covered + 0.3f : (covered + Crossing(rows, kWallZ - kThin)) / 2;
  }
  Renderer* Wall(float left, float right, float top, float z) {
    GameObject* wall = Spawn("wall", Vec3((left + right) / 2, (kFloor + top) / 2, z));
    wall->transform().SetLocalScale(Vec3(right - left, top - kFloor, 2 * kThin));
    return wall->GetComponent<Renderer>();
  }
  bool Hidden() const { return Sightline::Hidden(*Camera::main(), player->transform().position()); }
};

TEST_P(SightlineCover, CountsThePlayerHiddenBehindMoreThanHalfOfItsPoints) {
  const CoverCase& c = GetParam();
  if (c.fadedWallBefore) Wall(-3, 3, TopOver(3) + 0.5f, kWallZ - 1.0f)->fade = 0.25f;
  if (c.rows > 0) Wall(c.left, c.right, TopOver(c.rows), kWallZ);
  Frames(1);
  EXPECT_EQ(Hidden(), c.hidden);
}

// The side points are 0.28 out from the middle; at the wall their rays are about 0.24 out.
INSTANTIATE_TEST_SUITE_P(
    Walls, SightlineCover,
    ::testing::Values(CoverCase{"NothingInTheWay", 0, 0, 0, false, false},
                      CoverCase{"KneeHighAcross", -3, 3, 1, false, false},
                      CoverCase{"WaistHighAcross", -3, 3, 2, false, true},
                      CoverCase{"TallAcross", -3, 3, 3, false, true},
                      CoverCase{"TallPostInTheMiddle", -0.1f, 0.1f, 3, false, false},
                      CoverCase{"TallOverTwoColumns", -3, 0.12f, 3, false, true},
                      CoverCase{"WaistHighOverTwoColumnsIsFourPoints", -3, 0.12f, 2, false, false},
                      CoverCase{"FadedWallAlone", 0, 0, 0, true, false},
                      CoverCase{"OpaqueWallBehindAFadedOne", -3, 3, 3, true, true},
                      CoverCase{"KneeHighBehindAFadedOne", -3, 3, 1, true, false}),
    CaseName());

// The walk a blocker search stands for: one cast after another, each from just past the last hit.
std::vector<const Collider*> CastByCast(Vec3 eye, Vec3 point) {
  std::vector<const Collider*> met;
  Vec3 from = eye;
  for (int i = 0; i < Sightline::kMostBlockers; ++i) {
    const float length = Distance(from, point);
    if (length <= 0.01f) break;
    RaycastHit hit;
    const Ray ray{from, (point - from) / length};
    if (!Physics::Raycast(ray, length, Physics::kAllLayers, hit, QueryTriggers::Ignore)) break;
    if (!hit.collider->attachedRigidbody()) met.push_back(hit.collider);
    from = hit.point + ray.direction * 0.01f;
  }
  return met;
}

struct Slab {
  float nearZ, farZ;  // the wall's faces, the camera being on the near side
};

struct BlockerCase {
  const char* name;
  std::vector<Slab> walls;
  std::size_t mostMet;  // on any one ray
};

void PrintTo(const BlockerCase& c, std::ostream* os) { *os << c.name; }

class SightlineBlockers : public SightlineRoom, public ::testing::WithParamInterface<BlockerCase> {};

TEST_P(SightlineBlockers, AreTheOnesCastAfterCastWouldMeet) {
  for (const Slab& slab : GetParam().walls) {
    GameObject* wall = Spawn("wall", Vec3(0, kFloor + 1.5f, (slab.nearZ + slab.farZ) / 2));
    wall->transform().SetLocalScale(Vec3(6, 3, slab.farZ - slab.nearZ));
  }
  Frames(1);
  const Camera& camera = *Camera::main();
  const Vec3 eye = camera.transform().position();
  std::size_t mostMet = 0;
  for (float margin : {0.0f, 0.5f})
    for (Vec3 point : Sightline::BodyPoints(camera, player->transform().position(), margin)) {
      std::vector<const Collider*> met;
      const RayBatch still;
      Sightline::ForEachBlocker(eye, point, [&met](const Collider& blocker) {
        met.push_back(&blocker);
        return true;
      });
      EXPECT_EQ(met, CastByCast(eye, point)) << "margin " << margin << ", height " << point.y - kFloor;
      mostMet = std::max(mostMet, met.size());
    }
  EXPECT_EQ(mostMet, GetParam().mostMet);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, SightlineBlockers,
    ::testing::Values(BlockerCase{"None", {}, 0}, BlockerCase{"One", {{-1.05f, -0.95f}}, 1},
                      BlockerCase{"FiveInARowFourMet",
                                  {{-3.05f, -3.0f}, {-2.55f, -2.5f}, {-2.05f, -2.0f}, {-1.55f, -1.5f}, {-1.05f, -1.0f}},
                                  4},
                      BlockerCase{"ThinInsideThick", {{-2.5f, -1.5f}, {-2.05f, -1.95f}}, 2},
                      BlockerCase{"FaceJustBehindAFace", {{-2.05f, -1.95f}, {-2.046f, -1.5f}}, 1},
                      BlockerCase{"Touching", {{-2.1f, -2.0f}, {-2.0f, -1.9f}}, 2},
                      BlockerCase{"FarApart", {{-4.0f, -3.9f}, {-1.0f, -0.9f}}, 2}),
    CaseName());

}  // namespace
}  // namespace ch::test
