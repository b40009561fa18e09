/*
 * Builds the meshes of the ship's fittings, the coin and a few plain unit shapes. Each function
 * fills its own MeshBuilder and returns the named mesh, so none depends on another having run. Box
 * takes a centre and full sizes, while Quad takes a centre and two half axes. Parts laid on a
 * surface stand slightly proud of it, so that the two do not flicker through each other.
 */
#include "content/PropMeshes.h"

#include <cmath>
#include <random>
#include <vector>

namespace ch {

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kMetal{0.62f, 0.66f, 0.72f, 1};
constexpr Color kDarkMetal{0.34f, 0.37f, 0.42f, 1};
constexpr Color kHole{0.06f, 0.06f, 0.08f, 1};
constexpr Color kHazard{1.0f, 0.8f, 0.1f, 1};
constexpr Color kScreen{0.25f, 0.95f, 0.85f, 1};
constexpr Color kBlood{0.66f, 0.03f, 0.06f, 1};
constexpr Color kGold{1.0f, 0.76f, 0.12f, 1};
constexpr Color kGoldLight{1.0f, 0.88f, 0.4f, 1};


// A closed outline around the origin whose radius wobbles; the same every run.
std::vector<Vec2> Splat(float radius, int points, float wobble, unsigned seed) {
  // The fixed seed makes the outline repeatable. Radius 0.42 with wobble 0.18 keeps each corner
  // between about 0.34 and 0.5 from the centre.
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> jitter(1.0f - wobble, 1.0f + wobble);
  std::vector<Vec2> outline;
  for (int i = 0; i < points; ++i) {
    float a = 2 * kPi * float(i) / float(points);
    float r = radius * jitter(random);
    outline.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return outline;
}
}  // namespace

std::unique_ptr<Mesh> PropMeshes::VentFrame() {
  MeshBuilder b;
  b.SetColor(kDarkMetal);
  b.Box(Vec3(0, 0.02f, 0.32f), Vec3(0.9f, 0.04f, 0.06f), 0.015f, 1);
  b.Box(Vec3(0, 0.02f, -0.32f), Vec3(0.9f, 0.04f, 0.06f), 0.015f, 1);
  // The side bars are 0.58 long and exactly fill the space between the inner edges of the other
  // two, at z = 0.29 and -0.29.
  b.Box(Vec3(0.42f, 0.02f, 0), Vec3(0.06f, 0.04f, 0.58f), 0.015f, 1);
  b.Box(Vec3(-0.42f, 0.02f, 0), Vec3(0.06f, 0.04f, 0.58f), 0.015f, 1);
  b.SetColor(kHole);
  // Reaches 0.01 under the bars on every side, so no gap shows at the edge, and lies just above
  // the floor.
  b.Quad(Vec3(0, 0.004f, 0), Vec3(0.4f, 0, 0), Vec3(0, 0, 0.3f));
  return b.Build("vent_frame");
}

std::unique_ptr<Mesh> PropMeshes::VentLid() {
  MeshBuilder b;
  b.SetColor(kMetal);
  // Centred on its own origin rather than standing on y = 0. At 0.8 by 0.6 it overlaps the frame's
  // 0.78 by 0.58 opening by 0.01 on each side.
  b.Box(Vec3(0), Vec3(0.8f, 0.03f, 0.6f), 0.012f, 1);
  b.SetColor(kDarkMetal);
  for (int i = 0; i < 5; ++i) b.Box(Vec3(0, 0.02f, -0.22f + 0.11f * float(i)), Vec3(0.66f, 0.015f, 0.045f), 0.006f, 1);
  return b.Build("vent_lid");
}

std::unique_ptr<Mesh> PropMeshes::DoorFrame() {
  MeshBuilder b;
  b.SetColor(kWhite, true);
  // The posts' inner faces are at x = 1 and -1, leaving a gap 2 wide; two panels of 0.98 fit in it
  // side by side with 0.04 to spare. Their outer faces at 1.18 match the 2.36 lintel.
  for (float side : {-1.0f, 1.0f}) b.Box(Vec3(side * 1.09f, 0.8f, 0), Vec3(0.18f, 1.6f, 0.32f), 0.03f, 1);
  b.Box(Vec3(0, 1.6f, 0), Vec3(2.36f, 0.18f, 0.32f), 0.03f, 1);
  b.SetColor(kHazard);
  for (float side : {-1.0f, 1.0f}) b.Box(Vec3(side * 1.09f, 1.3f, -0.162f), Vec3(0.1f, 0.1f, 0.01f), 0.0f, 1);
  return b.Build("door_frame");
}

std::unique_ptr<Mesh> PropMeshes::DoorPanel() {
  MeshBuilder b;
  b.SetColor(kWhite, true);
  b.Box(Vec3(0, 0.75f, 0), Vec3(0.98f, 1.5f, 0.14f), 0.03f, 1);
  b.SetColor(Color{0.2f, 0.3f, 0.45f, 1});
  for (float side : {-1.0f, 1.0f}) b.Box(Vec3(0, 1.08f, side * 0.072f), Vec3(0.5f, 0.3f, 0.01f), 0.0f, 1);
  // Six touching blocks in alternating colours, centred from x = -0.41 to 0.41, run across the
  // panel's width on both faces.
  for (int i = 0; i < 6; ++i) {
    b.SetColor(i % 2 == 0 ? kHazard : Color{0.1f, 0.1f, 0.1f, 1});
    for (float side : {-1.0f, 1.0f})
      b.Box(Vec3(-0.41f + 0.164f * float(i), 0.12f, side * 0.072f), Vec3(0.164f, 0.14f, 0.01f), 0.0f, 1);
  }
  return b.Build("door_panel");
}

std::unique_ptr<Mesh> PropMeshes::Console() {
  MeshBuilder b;
  b.SetColor(Color{0.78f, 0.8f, 0.86f, 1}, true);
  b.Box(Vec3(0, 0.36f, 0), Vec3(0.8f, 0.72f, 0.5f), 0.05f, 1);
  // Tips the desk top towards -z, the side that carries the buttons. The screen is placed in this
  // tilted space, 0.002 above the slab.
  b.SetTransform(Translation(Vec3(0, 0.78f, 0.02f)) * RotationAbout(-35, Vec3(1, 0, 0)));
  b.Box(Vec3(0), Vec3(0.78f, 0.08f, 0.48f), 0.03f, 1);
  b.SetColor(kScreen);
  b.Quad(Vec3(0, 0.042f, 0.02f), Vec3(0.32f, 0, 0), Vec3(0, 0, 0.18f));
  // The buttons are given in model coordinates on the upright front, so the tilt has to be cleared
  // first.
  b.SetTransform(Mat4(1.0f));
  const Color buttons[] = {{1.0f, 0.3f, 0.3f, 1}, {1.0f, 0.85f, 0.2f, 1}, {0.3f, 0.85f, 0.35f, 1}};
  for (int i = 0; i < 3; ++i) {
    b.SetColor(buttons[i]);
    b.Sphere(Vec3(-0.2f + 0.2f * float(i), 0.55f, -0.255f), Vec3(0.045f, 0.045f, 0.02f), 8, 4);
  }
  return b.Build("console");
}

std::unique_ptr<Mesh> PropMeshes::FloorTile() {
  MeshBuilder b;
  b.SetColor(kWhite, true);
  // The top face is at y = 0, so whatever stands on the tile needs no offset.
  b.Box(Vec3(0, -0.05f, 0), Vec3(1.0f, 0.1f, 1.0f));
  auto mesh = b.Build("floor_tile");
  mesh->surface = MeshSurface::FloorGrid;
  return mesh;
}

std::unique_ptr<Mesh> PropMeshes::Wall() {
  MeshBuilder b;
  b.SetColor(Color{0.8f, 0.8f, 0.82f, 1}, true);
  b.Box(Vec3(0, 0.5f, 0), Vec3(1.0f));
  b.SetColor(kWhite, true);
  // The cap is a separate surface in a lighter colour, raised by 0.0005 to stay clear of the box's
  // own top.
  b.Quad(Vec3(0, 1.0005f, 0), Vec3(0.5f, 0, 0), Vec3(0, 0, 0.5f));
  return b.Build("wall");
}

std::unique_ptr<Mesh> PropMeshes::BloodPool() {
  MeshBuilder b;
  b.SetColor(kBlood);
  // Extrude takes an outline in the xy plane, and the quarter turn about x lays it flat on the
  // floor.
  b.SetTransform(Translation(Vec3(0, 0.006f, 0)) * RotationAbout(90, Vec3(1, 0, 0)));
  std::vector<Vec2> pool = Splat(0.42f, 18, 0.18f, 7);
  b.Extrude(pool, 0.012f);
  const Vec3 drops[] = {{0.52f, 0.22f, 0}, {-0.36f, -0.45f, 0}, {0.1f, 0.55f, 0}};
  for (Vec3 d : drops) {
    // The drop's y becomes z on the floor, and its third number is not used. All the drops share
    // one seed and therefore one shape.
    b.SetTransform(Translation(Vec3(d.x, 0.006f, d.y)) * RotationAbout(90, Vec3(1, 0, 0)));
    std::vector<Vec2> drop = Splat(0.07f, 8, 0.2f, 11);
    b.Extrude(drop, 0.01f);
  }
  return b.Build("blood_pool");
}

std::unique_ptr<Mesh> PropMeshes::Coin() {
  MeshBuilder b;
  // Lays the cylinders' axis along z, so the coin stands upright with its faces towards +z and -z.
  b.SetTransform(RotationAbout(-90, Vec3(1, 0, 0)));
  b.SetColor(kGold);
  b.Cylinder(Vec3(0, -0.06f, 0), 0.5f, 0.12f, 32);
  b.SetColor(kGoldLight);
  // Thicker than the rim by 0.015 on each face, so the lighter disc stands out on both sides.
  b.Cylinder(Vec3(0, -0.075f, 0), 0.38f, 0.15f, 32);
  b.SetColor(kGold);
  std::vector<Vec2> star;
  for (int i = 0; i < 10; ++i) {
    // Starts at a quarter turn, so that the first point of the star is at the top.
    float a = kPi / 2 + 2 * kPi * float(i) / 10;
    float r = i % 2 == 0 ? 0.26f : 0.11f;
    star.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  for (float side : {-1.0f, 1.0f}) {
    // Replaces the coin's turn: the star's outline is already in the xy plane and just needs
    // moving to each face.
    b.SetTransform(Translation(Vec3(0, 0, side * 0.08f)));
    b.Extrude(star, 0.02f);
  }
  return b.Build("coin");
}

std::unique_ptr<Mesh> PropMeshes::Cube() {
  MeshBuilder b;
  b.Box(Vec3(0), Vec3(1.0f));
  return b.Build("cube");
}

std::unique_ptr<Mesh> PropMeshes::Sphere() {
  MeshBuilder b;
  b.Sphere(Vec3(0), Vec3(0.5f), 24, 14);
  return b.Build("sphere");
}

std::unique_ptr<Mesh> PropMeshes::Cylinder() {
  MeshBuilder b;
  // Runs from y = -1 to 1, so the origin is at the middle and the height is 2, not 1 as for the
  // cube.
  b.Cylinder(Vec3(0, -1, 0), 0.5f, 2.0f, 24);
  return b.Build("cylinder");
}

std::unique_ptr<Mesh> PropMeshes::Quad() {
  MeshBuilder b;
  b.Quad(Vec3(0), Vec3(0.5f, 0, 0), Vec3(0, 0.5f, 0));
  return b.Build("quad");
}

}  // namespace ch
