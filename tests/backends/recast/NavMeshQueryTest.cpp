/*
 * Checks path and nearest-point queries on a mesh built from boxes. A test adds its floors, walls
 * or gates first and calls Build() after them, and the queries are static NavMesh calls that
 * answer from the result. Expected lengths and positions come from the box sizes by plain
 * geometry.
 */
#include "NavigationFixture.h"

namespace ch::test {
namespace {

TEST_F(NavigationFixture, PathGoesAroundAWall) {
  AddFloor(20, 12);
  AddWall(0, 0, 0.5f, 8);
  Build();
  const Vec3 from(-4, kFloorY, 0), to(4, kFloorY, 0);
  std::vector<Vec3> corners;
  ASSERT_TRUE(NavMesh::FindPath(from, to, corners));
  // Start, end and at least one turn between them; two corners would mean a line straight through
  // the wall.
  ASSERT_GE(corners.size(), 3u);
  EXPECT_LE(Flat(corners.front(), from), 1e-3f);
  EXPECT_LE(Flat(corners.back(), to), 1e-3f);
  for (const Vec3& c : corners) EXPECT_FALSE(std::abs(c.x) < 0.25f && std::abs(c.z) < 4.0f);
  // Round the wall's end: at least to z = 4.4 and back.
  EXPECT_GT(NavMesh::PathLength(corners), 2.0f * std::hypot(4.0f, 4.4f) - 0.1f);
}

TEST_F(NavigationFixture, PathOnOpenFloorIsTheStraightLine) {
  AddFloor(20, 12);
  Build();
  std::vector<Vec3> corners;
  ASSERT_TRUE(NavMesh::FindPath(Vec3(-4, kFloorY, -2), Vec3(5, kFloorY, 3), corners));
  EXPECT_EQ(corners.size(), 2u);
  EXPECT_NEAR(NavMesh::PathLength(corners), std::hypot(9.0f, 5.0f), 1e-3f);
}

TEST_F(NavigationFixture, QueriesAndGatesFailSoftlyWithoutAMesh) {
  NavGate* gate = AddBox<NavGate>("Door", Vec3(0.0f), Vec3(1.0f));
  Build();  // a scene with no floor
  gate->SetOpen(false);
  EXPECT_FALSE(gate->isOpen());
  // Starts with one point in it, so finding it empty later shows that a failed query clears old
  // corners.
  std::vector<Vec3> corners{Vec3(1.0f)};
  EXPECT_FALSE(NavMesh::available());
  EXPECT_FALSE(NavMesh::FindPath(Vec3(0.0f), Vec3(1.0f), corners));
  EXPECT_TRUE(corners.empty());
  EXPECT_FALSE(NavMesh::NearestPoint(Vec3(0.0f)));
}

TEST_F(NavigationFixture, FloorBoxTurnedAndScaledByItsTransform) {
  NavFloor* floor = AddBox<NavFloor>("Floor", Vec3(0, kFloorY - 0.05f, 0), Vec3(2, 0.1f, 20));
  floor->transform().SetLocalRotation(Euler(0, 90, 0));  // now 20 along x, 2 along z
  floor->transform().SetLocalScale(Vec3(1, 1, 1.5f));    // 30 along x
  Build();
  std::optional<Vec3> farEnd = NavMesh::NearestPoint(Vec3(14, kFloorY, 0));
  ASSERT_TRUE(farEnd);
  EXPECT_LE(Flat(*farEnd, Vec3(14, kFloorY, 0)), 1e-3f);
  // Without the turn the floor would reach z = 10 and hold this point. Turned, its edge is at z =
  // 1, and the answer must lie further in still, at 0.7 or less.
  std::optional<Vec3> beside = NavMesh::NearestPoint(Vec3(0, kFloorY, 5));
  ASSERT_TRUE(beside);
  EXPECT_LE(beside->z, 0.7f);
}

}  // namespace
}  // namespace ch::test
