/*
 * Builds the crew's meshes by feeding lathed profiles, spheres and boxes to a MeshBuilder. The
 * body and its lower half share one bean profile and the same legs, and the visor is drawn by one
 * routine whether it is part of the body or a mesh of its own. Worn parts are drawn 1 tall and
 * enlarged through the builder's root, while held things and the lying backpack are drawn at final
 * size. Shapes coloured with the flag set to true take their material's colour; the others keep
 * their own.
 */
#include "content/CrewMeshes.h"

#include <cmath>
#include <vector>

namespace ch {

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kVisor{0.58f, 0.86f, 0.96f, 1};
constexpr Color kVisorShine{0.95f, 1.0f, 1.0f, 1};
constexpr Color kVisorRim{0.3f, 0.42f, 0.52f, 1};
constexpr Color kFlesh{0.78f, 0.16f, 0.18f, 1};
constexpr Color kBone{0.97f, 0.95f, 0.88f, 1};
constexpr Color kSteel{0.84f, 0.87f, 0.92f, 1};
constexpr Color kHandle{0.35f, 0.2f, 0.12f, 1};
constexpr Color kStraw{0.93f, 0.78f, 0.36f, 1};
constexpr Color kStick{0.6f, 0.38f, 0.2f, 1};

Mat4 Scaled() { return glm::scale(Mat4(1.0f), Vec3(CrewMeshes::kScale)); }

// The bean from its round bottom up to the dome, cut flat at `top`.
std::vector<Vec2> BeanProfile(float top) {
  // The points run from the axis at the bottom (0, 0.14) outwards and up to the axis at the top
  // (0, 1). Only the dome half is tested against `top`, so a cut must not lie below 0.34. A cut at
  // 0.5 falls between (0.31, 0.34) and (0.312, 0.736), giving t = 0.40 and an end point of (0.311,
  // 0.5). Passing 2 leaves the bean whole.
  std::vector<Vec2> p;
  const int steps = 7;
  for (int i = 0; i <= steps; ++i) {
    float phi = -kPi / 2 + kPi / 2 * float(i) / float(steps);
    p.emplace_back(0.31f * std::cos(phi) , 0.34f + 0.2f * std::sin(phi) );
  }
  for (int i = 1; i <= steps; ++i) {
    float phi = kPi / 2 * float(i) / float(steps);
    Vec2 q(0.32f * std::cos(phi) , 0.66f + 0.34f * std::sin(phi) );
    if (q.y > top) {
      Vec2 last = p.back();
      float t = (top - last.y) / (q.y - last.y);
      p.emplace_back(last.x + (q.x - last.x) * t, top);
      break;
    }
    p.push_back(q);
  }
  return p;
}

// The legs take the suit's texture from a strip low on its front.
void Legs(MeshBuilder& b) {
  for (float side : {-1.0f, 1.0f}) {
    b.SetUvRect(Vec4(0.5f + side * 0.08f, 0.04f, 0.5f + side * 0.12f, 0.12f));
    b.Sphere(Vec3(side * 0.14f, 0.135f, 0.0f), Vec3(0.1f, 0.14f, 0.125f), 12, 7);
  }
  b.SetUvRect(Vec4(0, 0, 1, 1));
}
}  // namespace

float CrewMeshes::SuitV(float height) {
  std::vector<Vec2> p = BeanProfile(2.0f);
  float total = 0, reached = 0;
  // v is the share of the profile's length that lies below the height, which has to agree with how
  // Lathe spreads v. For 0.5 that is the curved bottom, about 0.40, plus 0.16 of the side, over a
  // total of 1.24: about 0.45. Heights under the bean give 0, heights above it 1.
  for (std::size_t i = 1; i < p.size(); ++i) {
    float length = glm::length(p[i] - p[i - 1]);
    if (p[i].y <= height) reached = total + length;
    else if (p[i - 1].y < height) reached = total + length * (height - p[i - 1].y) / (p[i].y - p[i - 1].y);
    total += length;
  }
  return total > 0 ? reached / total : 0.0f;
}

void CrewMeshes::BodyShape(MeshBuilder& b) {
  b.Lathe(BeanProfile(2.0f), 22);
  Legs(b);
}

void CrewMeshes::VisorShape(MeshBuilder& b) {
  b.SetColor(kVisorRim);
  // The rim is wider than the visor but reaches only z = 0.336 against 0.348, so the visor covers
  // its middle and leaves a border showing. The shine reaches 0.355.
  b.Sphere(Vec3(0, 0.69f, 0.226f), Vec3(0.222f, 0.136f, 0.11f), 20, 10);
  b.SetColor(kVisor);
  b.Sphere(Vec3(0, 0.69f, 0.238f), Vec3(0.21f, 0.125f, 0.11f), 20, 10);
  b.SetColor(kVisorShine);
  b.Sphere(Vec3(0.08f, 0.74f, 0.33f), Vec3(0.07f, 0.03f, 0.025f), 8, 4);
}

std::unique_ptr<Mesh> CrewMeshes::Body() {
  MeshBuilder b;
  b.SetRoot(Scaled());
  b.SetColor(kWhite, true);
  BodyShape(b);
  b.NextSubmesh();
  VisorShape(b);
  auto mesh = b.Build("bean_body");
  mesh->castsBlobShadow = true;
  return mesh;
}

std::unique_ptr<Mesh> CrewMeshes::Visor() {
  MeshBuilder b;
  b.SetRoot(Scaled());
  VisorShape(b);
  return b.Build("visor");
}

std::unique_ptr<Mesh> CrewMeshes::Backpack() {
  MeshBuilder b;
  b.SetRoot(Scaled());
  b.SetColor(kWhite, true);
  b.Box(Vec3(0, 0.52f, -0.33f), Vec3(0.42f, 0.44f, 0.18f), 0.07f, 2);
  return b.Build("backpack");
}

std::unique_ptr<Mesh> CrewMeshes::BackpackLying() {
  MeshBuilder b;
  b.SetColor(kWhite, true);
  // No root scale here: the size is the worn pack's 0.42 x 0.44 x 0.18 already multiplied by 1.2,
  // with its height laid along z.
  b.Box(Vec3(0, 0.11f, 0), Vec3(0.5f, 0.21f, 0.53f), 0.08f, 3);
  return b.Build("backpack_lying");
}

std::unique_ptr<Mesh> CrewMeshes::BodyHalf() {
  MeshBuilder b;
  b.SetRoot(Scaled());
  b.SetColor(kWhite, true);
  const float cut = 0.5f;
  std::vector<Vec2> bean = BeanProfile(cut);
  b.Lathe(bean, 22);
  Legs(b);
  b.SetColor(kFlesh);
  // The cap closes the open top of the cut bean. It runs from the edge in to the axis, continuing
  // the bean's direction, so it faces up.
  const Vec2 cap[] = {{bean.back().x - 0.005f, cut + 0.004f}, {0, cut + 0.004f}};
  b.Lathe(cap, 22);
  b.NextSubmesh();
  b.SetColor(kBone, true);
  // The bone starts 0.02 below the cut, so no gap shows where it leaves the flesh.
  b.Cylinder(Vec3(0.03f, cut - 0.02f, -0.02f), 0.05f, 0.18f, 10);
  b.Sphere(Vec3(0.0f, cut + 0.17f, -0.02f), Vec3(0.055f), 10, 6);
  b.Sphere(Vec3(0.07f, cut + 0.17f, -0.02f), Vec3(0.055f), 10, 6);
  auto mesh = b.Build("bean_lower_half");
  mesh->castsBlobShadow = true;
  return mesh;
}

std::unique_ptr<Mesh> CrewMeshes::HandKnife() {
  MeshBuilder b;
  b.SetColor(kWhite, true);
  b.Sphere(Vec3(0), Vec3(0.1f), 14, 8);
  b.SetColor(kHandle);
  b.Box(Vec3(0, 0, 0.1f), Vec3(0.055f, 0.065f, 0.16f), 0.02f, 2);
  b.SetColor(kSteel);
  const Vec2 blade[] = {{-0.035f, 0.0f}, {0.035f, 0.0f}, {0.03f, 0.22f}, {-0.01f, 0.36f}, {-0.035f, 0.2f}};
  // The blade is outlined with its length along y; the quarter turn about x points it along +z.
  // Its root at 0.17 sits just inside the handle, which ends at 0.18.
  b.SetTransform(glm::translate(Mat4(1.0f), Vec3(0, 0, 0.17f)) * glm::rotate(Mat4(1.0f), kPi / 2, Vec3(1, 0, 0)));
  b.Extrude(blade, 0.02f);
  return b.Build("knife_hand");
}

std::unique_ptr<Mesh> CrewMeshes::Broom() {
  MeshBuilder b;
  const Vec3 head(0.0f, -0.36f, 0.35f);
  b.SetColor(kStick);
  // Moves the origin to the broom's head and turns +y towards the grip at (0, 0, 0). The grip is
  // 0.50 away and the stick ends at 0.65, so it passes through the hand.
  b.SetTransform(glm::translate(Mat4(1.0f), head) * glm::mat4_cast(MeshBuilder::FromTo(Vec3(0, 1, 0), -head)));
  b.Cylinder(Vec3(0, 0.05f, 0), 0.022f, glm::length(head) + 0.1f, 8);
  b.SetColor(kStraw);
  const Vec2 bristles[] = {{0, -0.05f}, {0.12f, -0.05f}, {0.12f, -0.05f}, {0.06f, 0.11f}, {0.06f, 0.11f}, {0, 0.11f}};
  b.Lathe(bristles, 12);
  b.SetTransform(Mat4(1.0f));
  b.SetColor(kWhite, true);
  b.Sphere(Vec3(0), Vec3(0.09f), 12, 8);
  return b.Build("broom");
}

}  // namespace ch
