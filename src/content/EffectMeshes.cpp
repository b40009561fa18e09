/*
 * Builds small effect meshes from simple shapes, each method filling a MeshBuilder of its own and
 * sharing nothing with the others. Scattered pieces come from a generator with a fixed seed, so a
 * mesh comes out the same each time it is made. Most shapes are white with the colour flag set,
 * leaving the tint to the material; stars and confetti carry their own colours.
 */
#include "content/EffectMeshes.h"

#include <cmath>
#include <random>

namespace ch {

namespace {
constexpr Color kWhite{1, 1, 1, 1};

}  // namespace

std::unique_ptr<Mesh> EffectMeshes::DustCloud() {
  MeshBuilder b;
  b.SetColor(kWhite, true);
  // The first three numbers are a puff's centre, the fourth its radius.
  const Vec4 puffs[] = {{0, 0.12f, 0, 0.2f},        {0.22f, 0.09f, 0.08f, 0.15f}, {-0.2f, 0.1f, 0.06f, 0.16f},
                        {0.1f, 0.08f, -0.2f, 0.13f}, {-0.12f, 0.07f, -0.18f, 0.12f}, {0.05f, 0.26f, 0.02f, 0.12f}};
  for (Vec4 p : puffs) b.Sphere(Vec3(p), Vec3(p.w), 12, 7);
  return b.Build("dust_cloud");
}

std::unique_ptr<Mesh> EffectMeshes::Trail() {
  MeshBuilder b;
  b.SetColor(kWhite, true);
  for (int i = 0; i < 5; ++i) {
    // Radii shrink from 0.12 to 0.038 along the trail. Each puff's centre is as high as its
    // vertical radius, so it rests on the floor.
    float r = 0.12f * (1.0f - 0.17f * float(i));
    b.Sphere(Vec3(0, r * 0.4f, -0.22f * float(i)), Vec3(r, r * 0.4f, r), 10, 5);
  }
  return b.Build("trail");
}

std::unique_ptr<Mesh> EffectMeshes::SweatDrops() {
  MeshBuilder b;
  b.SetColor(kWhite, true);
  const Vec3 drops[] = {{-0.38f, 0.05f, 0.05f}, {0.4f, 0.12f, 0.0f}, {0.3f, -0.12f, 0.12f}};
  for (Vec3 d : drops) {
    // The tip points along +y, so the sign of the tilt makes drops on either side lean outwards.
    b.SetTransform(Translation(d) * RotationAbout(d.x > 0 ? -25.0f : 25.0f, Vec3(0, 0, 1)));
    const Vec2 drop[] = {{0, -0.06f}, {0.035f, -0.045f}, {0.045f, -0.015f}, {0.03f, 0.02f}, {0, 0.07f}};
    b.Lathe(drop, 10);
  }
  return b.Build("sweat_drops");
}

std::unique_ptr<Mesh> EffectMeshes::ScanGrid() {
  MeshBuilder b;
  b.SetColor(kWhite, true);
  const int bars = 6;
  for (int i = 0; i < bars; ++i) {
    float t = -0.8f + 1.6f * float(i) / float(bars - 1);
    // Bars are 1.63 long, the 1.6 between the outer bars' centres plus one bar's width, so the
    // corners close flush.
    b.Box(Vec3(t, 0, 0), Vec3(0.03f, 0.03f, 1.63f));
    b.Box(Vec3(0, 0, t), Vec3(1.63f, 0.03f, 0.03f));
  }
  return b.Build("scan_grid");
}

std::unique_ptr<Mesh> EffectMeshes::StarField() {
  MeshBuilder b;
  std::mt19937 random(5);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (int i = 0; i < 260; ++i) {
    float warm = unit(random);
    b.SetColor(Color{1.0f, 0.85f + 0.15f * warm, 0.7f + 0.3f * warm, 1});
    // Multiplying two draws favours small stars; sizes run from 0.0007 to 0.0025. Adding or
    // removing a draw shifts all the stars after it.
    float size = 0.0007f + 0.0018f * unit(random) * unit(random);
    Vec3 p(unit(random) - 0.5f, unit(random) - 0.5f, 0);
    b.Quad(p, Vec3(size, 0, 0), Vec3(0, size * 1.5f, 0));
  }
  return b.Build("star_field");
}

std::unique_ptr<Mesh> EffectMeshes::Confetti() {
  MeshBuilder b;
  std::mt19937 random(3);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const Color colors[] = {{1.0f, 0.3f, 0.35f, 1}, {1.0f, 0.85f, 0.2f, 1}, {0.3f, 0.8f, 1.0f, 1},
                          {0.45f, 0.9f, 0.35f, 1}, {0.85f, 0.4f, 1.0f, 1}, {1.0f, 0.55f, 0.2f, 1}};
  for (int i = 0; i < 90; ++i) {
    b.SetColor(colors[i % 6]);
    Vec3 p(unit(random) * 2 - 1, unit(random) * 2, unit(random) * 2 - 1);
    // The 0.1 added to each component keeps the axis from being zero, which could not be
    // normalised.
    b.SetTransform(Translation(p) * RotationAbout(unit(random) * 360, glm::normalize(Vec3(unit(random), unit(random), unit(random)) + 0.1f)));
    b.Quad(Vec3(0), Vec3(0.035f, 0, 0), Vec3(0, 0.055f, 0));
    // The same flake with its x edge reversed faces the other way, so it shows from both sides.
    b.Quad(Vec3(0), Vec3(-0.035f, 0, 0), Vec3(0, 0.055f, 0));
  }
  return b.Build("confetti");
}

std::unique_ptr<Mesh> EffectMeshes::BlobShadow() {
  MeshBuilder b;
  b.SetColor(kWhite, true);
  b.Quad(Vec3(0), Vec3(0.5f, 0, 0), Vec3(0, 0, 0.5f));
  return b.Build("blob_shadow");
}

}  // namespace ch
