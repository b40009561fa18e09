/*
 * Builds the pets' meshes out of simple solids: Make picks a maker by id, and the maker adds its
 * parts to a fresh MeshBuilder, which Make then turns into a named mesh. The builder carries its
 * colour and transform from one call to the next, so a maker that moves the transform puts the
 * identity back before it goes on in model coordinates. Feet, where a pet has them, come first and
 * Eyes last, and both count on an identity transform. Nothing is kept between calls.
 */
#include "content/PetMeshes.h"

#include <array>
#include <cmath>
#include <string>

namespace ch {

namespace {
constexpr Color kBlack{0.08f, 0.08f, 0.1f, 1};
constexpr Color kWhite{0.98f, 0.98f, 0.98f, 1};
constexpr Color kOrange{1.0f, 0.6f, 0.15f, 1};
constexpr Color kPink{1.0f, 0.62f, 0.7f, 1};

}  // namespace

std::unique_ptr<Mesh> PetMeshes::Make(int id) {
  using Maker = void (*)(MeshBuilder&);
  // Entry 0 is pet 1, so the order here is the order of the ids. If kCount grows without a new
  // maker, the array still compiles but its last entry is null, and Make would call it.
  static const std::array<Maker, kCount> makers = {Chick, Puppy, Kitten, Bunny, Hamster,
                                                   Drone, Ghost, Dino,   Alien, Dragon};
  MeshBuilder b;
  // The builder has had nothing added yet, so this mesh is empty; it also returns before the blob
  // shadow is switched on.
  if (id < 1 || id > kCount) return b.Build("pet_0");
  makers[std::size_t(id - 1)](b);
  auto mesh = b.Build("pet_" + std::to_string(id));
  mesh->castsBlobShadow = true;
  return mesh;
}

void PetMeshes::Eyes(MeshBuilder& b, Vec3 head, float radius, float spread) {
  for (float side : {-1.0f, 1.0f}) {
    Vec3 dir = glm::normalize(Vec3(side * spread, 0.15f, 1.0f));
    // At 0.95 of the radius the eye's centre is just under the surface, so the eye is half sunk
    // and does not float, even on a slightly flattened head.
    Vec3 eye = head + dir * radius * 0.95f;
    b.SetColor(kBlack);
    b.Sphere(eye, Vec3(radius * 0.16f, radius * 0.2f, radius * 0.1f), 10, 6);
    b.SetColor(kWhite);
    // The offset is not multiplied by `side`, so both shines sit towards +x, as if lit by one
    // lamp. Their front reaches 0.07 + 0.05 = 0.12 of the radius, past the black's 0.1, which
    // keeps them visible.
    b.Sphere(eye + Vec3(radius * 0.05f, radius * 0.07f, radius * 0.07f), Vec3(radius * 0.05f), 6, 4);
  }
}

void PetMeshes::Feet(MeshBuilder& b, Color color, float spread, float size) {
  b.SetColor(color);
  // The half height is a little more than the centre's height, so the soles dip just below y = 0:
  // size 0.05 gives a centre at 0.025 and a bottom at -0.0025.
  for (float side : {-1.0f, 1.0f}) b.Sphere(Vec3(side * spread, size * 0.5f, 0.03f), Vec3(size, size * 0.55f, size * 1.3f), 10, 6);
}

void PetMeshes::Chick(MeshBuilder& b) {
  Feet(b, kOrange, 0.07f, 0.05f);
  b.SetColor(Color{1.0f, 0.88f, 0.25f, 1});
  b.Sphere(Vec3(0, 0.2f, 0), Vec3(0.17f, 0.16f, 0.17f));
  b.Sphere(Vec3(0, 0.33f, 0.03f), Vec3(0.13f));
  for (float side : {-1.0f, 1.0f}) b.Sphere(Vec3(side * 0.16f, 0.2f, -0.01f), Vec3(0.04f, 0.08f, 0.1f), 10, 6);
  b.Sphere(Vec3(0, 0.46f, 0.01f), Vec3(0.02f, 0.05f, 0.04f), 8, 5);
  b.SetColor(kOrange);
  // A quarter turn about x swings the cone's upward axis to +z, which makes it a beak.
  b.SetTransform(Translation(Vec3(0, 0.32f, 0.14f)) * RotationAbout(90, Vec3(1, 0, 0)));
  b.Cone(Vec3(0), 0.04f, 0.07f, 10);
  // Without this reset Eyes would place its spheres in the beak's turned space.
  b.SetTransform(Mat4(1.0f));
  Eyes(b, Vec3(0, 0.35f, 0.03f), 0.13f);
}

void PetMeshes::Puppy(MeshBuilder& b) {
  const Color fur{0.85f, 0.62f, 0.38f, 1};
  Feet(b, fur, 0.08f, 0.055f);
  b.SetColor(fur);
  b.Sphere(Vec3(0, 0.18f, -0.03f), Vec3(0.15f, 0.14f, 0.19f));
  b.Sphere(Vec3(0, 0.34f, 0.06f), Vec3(0.14f, 0.13f, 0.13f));
  b.SetColor(Color{0.98f, 0.9f, 0.78f, 1});
  b.Sphere(Vec3(0, 0.3f, 0.17f), Vec3(0.07f, 0.055f, 0.05f), 10, 6);
  b.SetColor(kBlack);
  b.Sphere(Vec3(0, 0.33f, 0.215f), Vec3(0.03f, 0.022f, 0.02f), 8, 5);
  b.SetColor(Color{0.55f, 0.33f, 0.18f, 1});
  for (float side : {-1.0f, 1.0f}) {
    // The transform is the ear's hinge. The sphere hangs 0.06 below it, and the turn by `side`
    // swings each ear outwards.
    b.SetTransform(Translation(Vec3(side * 0.13f, 0.36f, 0.04f)) * RotationAbout(side * 20, Vec3(0, 0, 1)));
    b.Sphere(Vec3(0, -0.06f, 0), Vec3(0.04f, 0.1f, 0.06f), 10, 6);
  }
  // SetTransform replaces the previous transform, so the last ear's hinge has no effect on the
  // tail. The negative turn leans the tail towards -z, behind the body.
  b.SetTransform(Translation(Vec3(0, 0.24f, -0.2f)) * RotationAbout(-40, Vec3(1, 0, 0)));
  b.Sphere(Vec3(0, 0.05f, 0), Vec3(0.025f, 0.07f, 0.025f), 8, 5);
  b.SetTransform(Mat4(1.0f));
  Eyes(b, Vec3(0, 0.37f, 0.06f), 0.13f);
}

void PetMeshes::Kitten(MeshBuilder& b) {
  const Color fur{0.55f, 0.56f, 0.62f, 1};
  Feet(b, kWhite, 0.07f, 0.05f);
  b.SetColor(fur);
  b.Sphere(Vec3(0, 0.17f, -0.02f), Vec3(0.14f, 0.13f, 0.17f));
  b.Sphere(Vec3(0, 0.33f, 0.05f), Vec3(0.15f, 0.13f, 0.13f));
  for (float side : {-1.0f, 1.0f}) {
    // Here the part stands above its hinge instead of hanging from it, so leaning outwards takes
    // the opposite sign to the puppy's ears.
    b.SetTransform(Translation(Vec3(side * 0.09f, 0.42f, 0.05f)) * RotationAbout(-side * 15, Vec3(0, 0, 1)));
    // Four sides make the cone a small pyramid, which gives the ear flat faces.
    b.Cone(Vec3(0), 0.05f, 0.09f, 4);
  }
  b.SetTransform(Translation(Vec3(0, 0.2f, -0.18f)) * RotationAbout(-25, Vec3(1, 0, 0)));
  b.Cylinder(Vec3(0), 0.022f, 0.2f, 8);
  b.SetTransform(Mat4(1.0f));
  b.SetColor(kPink);
  b.Sphere(Vec3(0, 0.31f, 0.18f), Vec3(0.02f, 0.015f, 0.012f), 6, 4);
  Eyes(b, Vec3(0, 0.35f, 0.05f), 0.13f);
}

void PetMeshes::Bunny(MeshBuilder& b) {
  Feet(b, kWhite, 0.07f, 0.06f);
  b.SetColor(kWhite);
  b.Sphere(Vec3(0, 0.17f, -0.02f), Vec3(0.15f, 0.14f, 0.16f));
  b.Sphere(Vec3(0, 0.32f, 0.04f), Vec3(0.13f, 0.12f, 0.12f));
  b.Sphere(Vec3(0, 0.16f, -0.18f), Vec3(0.05f), 8, 5);
  for (float side : {-1.0f, 1.0f}) {
    b.SetTransform(Translation(Vec3(side * 0.06f, 0.42f, 0.02f)) * RotationAbout(-side * 10, Vec3(0, 0, 1)));
    b.SetColor(kWhite);
    b.Sphere(Vec3(0, 0.1f, 0), Vec3(0.04f, 0.12f, 0.025f), 10, 6);
    b.SetColor(kPink);
    // The pink reaches z = 0.015 + 0.015 = 0.03, past the white's 0.025, while its back stays
    // inside the ear. It therefore shows from the front only.
    b.Sphere(Vec3(0, 0.1f, 0.015f), Vec3(0.022f, 0.09f, 0.015f), 8, 5);
  }
  b.SetTransform(Mat4(1.0f));
  b.SetColor(kPink);
  b.Sphere(Vec3(0, 0.3f, 0.16f), Vec3(0.02f, 0.015f, 0.012f), 6, 4);
  Eyes(b, Vec3(0, 0.34f, 0.04f), 0.12f);
}

void PetMeshes::Hamster(MeshBuilder& b) {
  Feet(b, kPink, 0.08f, 0.04f);
  b.SetColor(Color{0.95f, 0.7f, 0.4f, 1});
  b.Sphere(Vec3(0, 0.19f, 0), Vec3(0.19f, 0.17f, 0.19f));
  b.SetColor(Color{1.0f, 0.95f, 0.88f, 1});
  // The pale belly reaches z = 0.2 against the body's 0.19, so just its front shows through.
  b.Sphere(Vec3(0, 0.16f, 0.09f), Vec3(0.13f, 0.12f, 0.11f));
  b.SetColor(Color{0.95f, 0.7f, 0.4f, 1});
  for (float side : {-1.0f, 1.0f}) b.Sphere(Vec3(side * 0.12f, 0.33f, 0.0f), Vec3(0.05f, 0.05f, 0.03f), 10, 6);
  b.SetColor(kPink);
  b.Sphere(Vec3(0, 0.24f, 0.2f), Vec3(0.02f, 0.015f, 0.012f), 6, 4);
  // Body and head are one ball here, so the eyes use a larger radius and a wider spread than the
  // pets with a separate head.
  Eyes(b, Vec3(0, 0.26f, 0.02f), 0.17f, 0.45f);
}

void PetMeshes::Drone(MeshBuilder& b) {
  const Color shell{0.85f, 0.88f, 0.92f, 1};
  b.SetColor(shell);
  b.Sphere(Vec3(0, 0.3f, 0), Vec3(0.15f, 0.1f, 0.15f));
  b.SetColor(Color{0.2f, 0.8f, 1.0f, 1});
  b.Sphere(Vec3(0, 0.3f, 0.12f), Vec3(0.07f, 0.04f, 0.04f), 10, 6);
  for (int i = 0; i < 4; ++i) {
    // The arms point diagonally, at 45, 135, 225 and 315 degrees.
    float a = kPi / 4 + kPi / 2 * float(i);
    Vec3 tip(0.22f * std::cos(a), 0.33f, 0.22f * std::sin(a));
    b.SetColor(Color{0.3f, 0.32f, 0.36f, 1});
    // A positive turn about y carries +x towards -z, so the angle is negated to make the arm point
    // at `tip`. For i = 0 that is (0.156, 0.33, 0.156).
    b.SetTransform(Translation(Vec3(0, 0.32f, 0)) * RotationAbout(-Degrees(a), Vec3(0, 1, 0)));
    b.Box(Vec3(0.11f, 0, 0), Vec3(0.22f, 0.025f, 0.035f), 0.01f, 1);
    // `tip` is already in model coordinates, so the arm's turn must be gone before the rotor is
    // added.
    b.SetTransform(Mat4(1.0f));
    b.SetColor(Color{1.0f, 0.35f, 0.3f, 1});
    b.Cylinder(tip, 0.08f, 0.015f, 14);
  }
  b.SetColor(Color{0.3f, 0.32f, 0.36f, 1});
  b.Cylinder(Vec3(0, 0.1f, 0), 0.01f, 0.12f, 6);
  b.Sphere(Vec3(0, 0.08f, 0), Vec3(0.03f), 8, 5);
}

void PetMeshes::Ghost(MeshBuilder& b) {
  b.SetColor(Color{0.94f, 0.96f, 1.0f, 1});
  // Pairs of radius and height, from the bottom up. The profile starts and ends at radius 0, which
  // closes the shape at both ends.
  const Vec2 sheet[] = {{0, 0.06f}, {0.16f, 0.05f}, {0.17f, 0.12f}, {0.17f, 0.28f}, {0.15f, 0.36f},
                        {0.1f, 0.42f}, {0, 0.44f}};
  b.Lathe(sheet, 20);
  for (int i = 0; i < 6; ++i) {
    float a = 2 * kPi * float(i) / 6;
    // The balls reach 0.13 + 0.05 = 0.18 from the axis, a little beyond the sheet, and give it a
    // scalloped hem.
    b.Sphere(Vec3(0.13f * std::cos(a), 0.06f, 0.13f * std::sin(a)), Vec3(0.05f), 8, 5);
  }
  b.SetColor(kBlack);
  b.Sphere(Vec3(0, 0.23f, 0.165f), Vec3(0.035f, 0.045f, 0.02f), 8, 5);
  Eyes(b, Vec3(0, 0.31f, 0.0f), 0.165f, 0.35f);
}

void PetMeshes::Dino(MeshBuilder& b) {
  const Color skin{0.35f, 0.8f, 0.35f, 1};
  Feet(b, skin, 0.08f, 0.06f);
  b.SetColor(skin);
  b.Sphere(Vec3(0, 0.18f, -0.03f), Vec3(0.15f, 0.15f, 0.18f));
  b.Sphere(Vec3(0, 0.36f, 0.06f), Vec3(0.13f, 0.12f, 0.15f));
  b.SetTransform(Translation(Vec3(0, 0.14f, -0.18f)) * RotationAbout(-70, Vec3(1, 0, 0)));
  b.Cone(Vec3(0), 0.08f, 0.2f, 12);
  b.SetTransform(Mat4(1.0f));
  b.SetColor(Color{1.0f, 0.6f, 0.2f, 1});
  for (int i = 0; i < 4; ++i) {
    // t runs from 0 to 1 down the back: the spines go from height 0.46 to 0.32 and from z = 0.06
    // to -0.19, while their lean grows from 30 to 70 degrees.
    float t = float(i) / 3;
    b.SetTransform(Translation(Vec3(0, 0.46f - 0.14f * t, 0.06f - 0.25f * t)) * RotationAbout(-30 - 40 * t, Vec3(1, 0, 0)));
    b.Cone(Vec3(0), 0.035f, 0.07f, 4);
  }
  b.SetTransform(Mat4(1.0f));
  Eyes(b, Vec3(0, 0.39f, 0.07f), 0.13f);
}

void PetMeshes::Alien(MeshBuilder& b) {
  const Color skin{0.55f, 0.95f, 0.45f, 1};
  Feet(b, skin, 0.06f, 0.045f);
  b.SetColor(skin);
  b.Sphere(Vec3(0, 0.14f, 0), Vec3(0.1f, 0.1f, 0.1f));
  b.Sphere(Vec3(0, 0.32f, 0.02f), Vec3(0.17f, 0.13f, 0.14f));
  b.Cylinder(Vec3(0, 0.42f, 0), 0.012f, 0.1f, 6);
  b.SetColor(Color{1.0f, 0.3f, 0.6f, 1});
  b.Sphere(Vec3(0, 0.53f, 0), Vec3(0.03f), 8, 5);
  b.SetColor(kBlack);
  // One large eye in the middle takes the place of the pair from Eyes, so its shine is added by
  // hand below.
  b.Sphere(Vec3(0, 0.34f, 0.14f), Vec3(0.055f, 0.06f, 0.03f), 10, 6);
  b.SetColor(kWhite);
  b.Sphere(Vec3(0.02f, 0.36f, 0.165f), Vec3(0.015f), 6, 4);
}

void PetMeshes::Dragon(MeshBuilder& b) {
  const Color scales{0.85f, 0.2f, 0.25f, 1};
  Feet(b, scales, 0.08f, 0.06f);
  b.SetColor(scales);
  b.Sphere(Vec3(0, 0.19f, -0.02f), Vec3(0.15f, 0.15f, 0.17f));
  b.Sphere(Vec3(0, 0.37f, 0.05f), Vec3(0.13f, 0.12f, 0.14f));
  b.SetColor(Color{1.0f, 0.85f, 0.4f, 1});
  b.Sphere(Vec3(0, 0.17f, 0.1f), Vec3(0.1f, 0.1f, 0.07f), 10, 6);
  for (float side : {-1.0f, 1.0f}) {
    // The rightmost turn acts first: the horn leans back, and is then tipped outwards to its own
    // side.
    b.SetTransform(Translation(Vec3(side * 0.08f, 0.46f, 0.02f)) * RotationAbout(-side * 20, Vec3(0, 0, 1)) * RotationAbout(-20, Vec3(1, 0, 0)));
    b.Cone(Vec3(0), 0.03f, 0.09f, 8);
  }
  b.SetColor(Color{1.0f, 0.5f, 0.3f, 1});
  for (float side : {-1.0f, 1.0f}) {
    b.SetTransform(Translation(Vec3(side * 0.14f, 0.27f, -0.1f)) * RotationAbout(side * 35, Vec3(0, 0, 1)) * RotationAbout(side * -25, Vec3(0, 1, 0)));
    const Vec2 wing[] = {{0, 0}, {0.2f, 0.06f}, {0.18f, 0.14f}, {0.1f, 0.08f}, {0.04f, 0.12f}};
    // Multiplies onto the current transform because SetTransform would otherwise replace it. The
    // outline extends towards +x, so the left wing first gets a half turn to face -x; unlike a
    // negative scale, that keeps the winding of its triangles.
    b.SetTransform(b.transform() * RotationAbout(side > 0 ? 0.0f : 180.0f, Vec3(0, 1, 0)));
    b.Extrude(wing, 0.015f);
  }
  b.SetTransform(Mat4(1.0f));
  Eyes(b, Vec3(0, 0.4f, 0.06f), 0.13f);
}

}  // namespace ch
