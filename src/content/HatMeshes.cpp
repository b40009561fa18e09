/*
 * Builds the hats, chosen by id. Make sets a root that takes the unscaled body's space to the
 * hat's own origin, then runs one maker, so the makers place their shapes by the same heights as
 * the bean's head. They share the head's dome formula for shells and bands that must follow it,
 * and a bent horn routine. A maker that sets a transform puts the identity back, because later
 * shapes are given in head coordinates. The colours are set without the material flag.
 */
#include "content/HatMeshes.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "content/CrewMeshes.h"

namespace ch {

namespace {
// These two, with the 0.34 and 0.32 used below, repeat the dome in CrewMeshes' bean profile; if
// the head changes shape there, they must follow.
constexpr float kHeadY = 0.66f;    // centre of the head's dome
constexpr float kHeadTop = 1.0f;   // top of the dome
constexpr Color kRed{0.9f, 0.16f, 0.16f, 1};
constexpr Color kWhite{0.97f, 0.97f, 0.97f, 1};
constexpr Color kBlack{0.12f, 0.12f, 0.14f, 1};
constexpr Color kGold{1.0f, 0.78f, 0.18f, 1};
constexpr Color kGreen{0.3f, 0.75f, 0.25f, 1};
constexpr Color kPink{1.0f, 0.6f, 0.72f, 1};
constexpr Color kBrown{0.55f, 0.33f, 0.16f, 1};
constexpr Color kBlue{0.22f, 0.35f, 0.85f, 1};
constexpr Color kYellow{1.0f, 0.9f, 0.2f, 1};
constexpr Color kGrey{0.65f, 0.67f, 0.7f, 1};

// Radius of the head at height y (0 above the dome).
float HeadRadius(float y) {
  // At 0.82, the height both callers use, t is 0.47 and the radius 0.282. Below kHeadY the result
  // mirrors the dome, which is not the bean's shape there.
  float t = (y - kHeadY) / 0.34f;
  return t >= 1.0f ? 0.0f : 0.32f * std::sqrt(std::max(0.0f, 1.0f - t * t));
}


// A dome shell hugging the head from height `from` up, grown by `gap`.
void HeadDome(MeshBuilder& b, float from, float gap, int slices = 24) {
  std::vector<Vec2> p;
  const int steps = 8;
  // The clamp keeps asin in its domain for heights off the dome. The angle is found on the bare
  // head, so a grown shell starts a little above `from`: the cap's 0.84 with a gap of 0.025
  // becomes 0.853.
  float phi0 = std::asin(std::clamp((from - kHeadY) / 0.34f, -1.0f, 1.0f));
  for (int i = 0; i <= steps; ++i) {
    float phi = phi0 + (kPi / 2 - phi0) * float(i) / float(steps);
    p.emplace_back((0.32f + gap) * std::cos(phi), kHeadY + (0.34f + gap) * std::sin(phi));
  }
  // The cosine of a float kPi / 2 is not exactly 0, so the last point is put on the axis to close
  // the top.
  p.back().x = 0;
  // An extra point 0.01 further in at the same height gives the shell's lower edge a small lip.
  p.insert(p.begin(), Vec2(p.front().x - 0.01f, p.front().y));
  b.Lathe(p, slices);
}
}  // namespace

std::unique_ptr<Mesh> HatMeshes::Make(int id) {
  using Maker = void (*)(MeshBuilder&);
  // The position in this table is the hat's id minus 1, so the order fixes the ids: Cap is 1 and
  // Crown 18. The lifts below follow the same order and must change along with it.
  static const std::array<Maker, kCount> makers = {Cap,    Beanie,  Party,  Flower,    Sprout, Headphones,
                                                   Chef,   Cowboy,  TopHat, Pirate,    Antenna, BunnyEars,
                                                   Santa,  Viking,  Wizard, DevilHorns, Halo,  Crown};
  // Each hat's own anchor above the head's: the hats with a band or brim low on the head sit
  // that much higher, so none of them covers the visor.
  static const std::array<float, kCount> lifts = {0, 0.06f, 0, 0, 0, 0, 0, 0.04f, 0, 0, 0, 0, 0.04f, 0.05f, 0, 0, 0, 0};
  MeshBuilder b;
  // An id outside 1 to kCount, such as 0 for a bare head, gives a mesh with no shapes instead of
  // reading past the tables.
  if (id < 1 || id > kCount) return b.Build("hat_0");
  // Read from the right: lift, scale, then move the anchor to the origin. The lift is scaled too,
  // so 0.06 raises a hat by 0.072. With no lift, the dome's top at 1.0 ends up 0.05 above the
  // hat's origin.
  b.SetRoot(glm::translate(Mat4(1.0f), -CrewMeshes::kHatAnchor) * glm::scale(Mat4(1.0f), Vec3(CrewMeshes::kScale)) *
            Translation(Vec3(0, lifts[std::size_t(id - 1)], 0)));
  makers[std::size_t(id - 1)](b);
  return b.Build("hat_" + std::to_string(id));
}

void HatMeshes::Cap(MeshBuilder& b) {
  b.SetColor(kRed);
  HeadDome(b, 0.84f, 0.025f);
  const Vec2 brim[] = {{0.0f, -0.012f}, {0.25f, -0.012f}, {0.25f, -0.012f}, {0.25f, 0.012f}, {0.25f, 0.012f}, {0.0f, 0.012f}};
  b.SetTransform(Translation(Vec3(0, 0.86f, 0.2f)) * RotationAbout(-8, Vec3(1, 0, 0)) * glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, 0.8f)));
  b.Lathe(brim, 20, 0.25f, 0.5f);
  b.SetTransform(Mat4(1.0f));
  b.SetColor(kWhite);
  b.Sphere(Vec3(0, kHeadTop + 0.03f, 0), Vec3(0.045f), 10, 6);
}

void HatMeshes::Beanie(MeshBuilder& b) {
  b.SetColor(Color{0.2f, 0.7f, 0.55f, 1});
  HeadDome(b, 0.8f, 0.03f);
  b.SetColor(Color{0.95f, 0.55f, 0.2f, 1});
  // The band's radius is 0.317 and its tube 0.05, so its inner side reaches 0.267, inside the
  // head's 0.282, and no gap shows.
  b.Torus(Vec3(0, 0.82f, 0), HeadRadius(0.82f) + 0.035f, 0.05f, 24, 10);
  b.SetColor(kWhite);
  b.Sphere(Vec3(0, kHeadTop + 0.08f, 0), Vec3(0.085f), 12, 8);
}

void HatMeshes::Party(MeshBuilder& b) {
  const float base = 0.9f, height = 0.36f, radius = 0.18f;
  const int bands = 5;
  for (int i = 0; i < bands; ++i) {
    // Each band starts at the radius and height where the last one ended, so the five make one
    // unbroken cone. The first goes from 0.18 to 0.144 wide and from 0.9 to 0.972 high.
    float t0 = float(i) / bands, t1 = float(i + 1) / bands;
    b.SetColor(i % 2 == 0 ? Color{0.6f, 0.3f, 0.95f, 1} : kYellow);
    const Vec2 band[] = {{radius * (1 - t0), base + height * t0}, {radius * (1 - t1), base + height * t1}};
    b.Lathe(band, 20);
  }
  // The disc runs from the axis outwards and so faces down, closing the cone. Its edge lies inside
  // the dome, which is 0.227 wide at this height.
  const Vec2 bottom[] = {{0, base}, {radius, base}};
  b.SetColor(Color{0.6f, 0.3f, 0.95f, 1});
  b.Lathe(bottom, 20);
  b.SetColor(kPink);
  b.Sphere(Vec3(0, base + height + 0.03f, 0), Vec3(0.06f), 10, 6);
}

void HatMeshes::Flower(MeshBuilder& b) {
  Vec3 center(0.06f, kHeadTop + 0.1f, 0.04f);
  b.SetColor(kGreen);
  b.Cylinder(Vec3(0.06f, kHeadTop - 0.04f, 0.04f), 0.018f, 0.12f, 8);
  b.SetColor(kPink);
  for (int i = 0; i < 6; ++i) {
    float a = 2 * kPi * float(i) / 6;
    // The twist of -12 degrees acts first and about the petal's own long axis, so it pitches the
    // petal without moving it; the second turn then places it around the centre.
    b.SetTransform(Translation(center) * RotationAbout(Degrees(a), Vec3(0, 0, 1)) * RotationAbout(-12, Vec3(1, 0, 0)));
    b.Sphere(Vec3(0.075f, 0, 0), Vec3(0.06f, 0.035f, 0.02f), 10, 6);
  }
  b.SetTransform(Mat4(1.0f));
  b.SetColor(kYellow);
  b.Sphere(center + Vec3(0, 0, 0.01f), Vec3(0.04f, 0.04f, 0.03f), 10, 6);
}

void HatMeshes::Sprout(MeshBuilder& b) {
  b.SetColor(kGreen);
  b.Cylinder(Vec3(0, kHeadTop - 0.03f, 0), 0.018f, 0.16f, 8);
  for (float side : {-1.0f, 1.0f}) {
    // The signed tilt raises the outer end of each leaf, so the pair forms a V.
    b.SetTransform(Translation(Vec3(side * 0.07f, kHeadTop + 0.15f, 0)) * RotationAbout(side * 25, Vec3(0, 0, 1)));
    b.Sphere(Vec3(0), Vec3(0.09f, 0.025f, 0.05f), 12, 6);
  }
  b.SetTransform(Mat4(1.0f));
}

void HatMeshes::Headphones(MeshBuilder& b) {
  b.SetColor(kBlack);
  // The half ring is lathed lying flat; these turns stand it upright, from ear to ear over the
  // head. Its inner side is 0.345 from the head's centre, just clear of the dome's 0.34.
  b.SetTransform(Translation(Vec3(0, kHeadY, 0)) * RotationAbout(-90, Vec3(1, 0, 0)) * RotationAbout(90, Vec3(0, 1, 0)));
  std::vector<Vec2> tube;
  for (int i = 0; i <= 8; ++i) {
    float phi = -kPi + 2 * kPi * float(i) / 8;
    tube.emplace_back(0.37f + 0.025f * std::cos(phi), 0.025f * std::sin(phi));
  }
  b.Lathe(tube, 16, 0.0f, 0.5f);
  b.SetColor(Color{0.95f, 0.3f, 0.45f, 1});
  for (float side : {-1.0f, 1.0f}) {
    // Turning the cylinder's axis from y to x makes it a cup spanning 0.28 to 0.38 from the
    // middle, its inner face sunk in the head.
    b.SetTransform(Translation(Vec3(side * 0.33f, kHeadY, 0)) * RotationAbout(side * 90, Vec3(0, 0, 1)));
    b.Cylinder(Vec3(0, -0.05f, 0), 0.11f, 0.1f, 16);
  }
  b.SetTransform(Mat4(1.0f));
}

void HatMeshes::Chef(MeshBuilder& b) {
  b.SetColor(kWhite);
  const Vec2 band[] = {{0, 0.86f}, {0.25f, 0.86f}, {0.25f, 0.86f}, {0.27f, 1.06f}};
  b.Lathe(band, 24);
  // The band is open at the top, at 1.06. The puffs reach down to 1.0 and, with the larger one in
  // the middle, cover the opening.
  for (int i = 0; i < 5; ++i) {
    float a = 2 * kPi * float(i) / 5;
    b.Sphere(Vec3(0.14f * std::cos(a), 1.12f, 0.14f * std::sin(a)), Vec3(0.14f, 0.12f, 0.14f), 14, 8);
  }
  b.Sphere(Vec3(0, 1.17f, 0), Vec3(0.16f, 0.12f, 0.16f), 14, 8);
}

void HatMeshes::Cowboy(MeshBuilder& b) {
  b.SetColor(kBrown);
  const Vec2 brim[] = {{0.2f, 0.86f}, {0.38f, 0.87f}, {0.46f, 0.93f}, {0.47f, 0.95f},
                       {0.44f, 0.94f}, {0.36f, 0.89f}, {0.2f, 0.88f}};
  // Narrowing z to 0.85 makes the hat oval. The transform stays on for brim, crown and ribbon so
  // that they keep fitting each other.
  b.SetTransform(glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, 0.85f)));
  b.Lathe(brim, 28);
  // The outline climbs to 1.12 at radius 0.18, then falls to 1.09 nearer the axis, which leaves
  // the dent in the crown.
  const Vec2 crown[] = {{0, 0.86f}, {0.22f, 0.86f}, {0.22f, 0.86f}, {0.23f, 1.05f}, {0.18f, 1.12f}, {0.08f, 1.09f}, {0, 1.1f}};
  b.Lathe(crown, 24);
  b.SetColor(Color{0.3f, 0.18f, 0.08f, 1});
  b.Torus(Vec3(0, 0.91f, 0), 0.225f, 0.025f, 24, 6);
  b.SetTransform(Mat4(1.0f));
}

void HatMeshes::TopHat(MeshBuilder& b) {
  b.SetColor(kBlack);
  // One outline goes under the brim, round its edge and up the side to the axis at 1.3, so the hat
  // is closed on both ends.
  const Vec2 hat[] = {{0, 0.88f},    {0.34f, 0.88f}, {0.34f, 0.88f}, {0.34f, 0.91f}, {0.34f, 0.91f},
                      {0.2f, 0.91f}, {0.2f, 0.91f},  {0.21f, 1.3f},  {0.21f, 1.3f},  {0, 1.3f}};
  b.Lathe(hat, 24);
  b.SetColor(kRed);
  const Vec2 band[] = {{0.205f, 0.93f}, {0.212f, 0.93f}, {0.212f, 0.93f}, {0.212f, 1.01f}, {0.212f, 1.01f}, {0.205f, 1.01f}};
  b.Lathe(band, 24);
}

// A bicorne: a black half-moon standing across the head, gold-edged, a skull in front.
void HatMeshes::Pirate(MeshBuilder& b) {
  std::vector<Vec2> moon, rim;
  for (int i = 0; i <= 16; ++i) {
    float a = kPi * float(i) / 16;
    moon.emplace_back(0.44f * std::cos(a), 0.3f * std::sin(a));
    rim.emplace_back(0.47f * std::cos(a), 0.33f * std::sin(a) - 0.02f);
  }
  for (int i = 8; i >= 0; --i) {
    float x = 0.44f - 0.88f * float(8 - i) / 8;
    moon.emplace_back(x, 0.05f * std::cos(x * 3.5f));
  }
  rim.emplace_back(0.0f, -0.02f);
  b.SetTransform(Translation(Vec3(0, 0.9f, 0)));
  b.SetColor(kGold);
  // The gold is 0.03 larger around the arc but only 0.16 thick against the black's 0.2, so it
  // shows as an edging and stays behind the black faces.
  b.Extrude(rim, 0.16f);
  b.SetColor(kBlack);
  b.Extrude(moon, 0.2f);
  b.SetTransform(Mat4(1.0f));
  b.SetColor(kWhite);
  b.Sphere(Vec3(0, 1.05f, 0.105f), Vec3(0.075f, 0.068f, 0.025f), 10, 6);
  b.SetColor(kBlack);
  for (float side : {-1.0f, 1.0f}) b.Sphere(Vec3(side * 0.027f, 1.057f, 0.127f), Vec3(0.017f), 6, 4);
}

void HatMeshes::Antenna(MeshBuilder& b) {
  for (float side : {-1.0f, 1.0f}) {
    b.SetColor(kGrey);
    // The stalk and its ball share this tilted frame, so the ball stays on the stalk's end
    // whatever the angle. The minus sign leans the tops apart.
    b.SetTransform(Translation(Vec3(side * 0.1f, kHeadTop - 0.04f, 0)) * RotationAbout(-side * 18, Vec3(0, 0, 1)));
    b.Cylinder(Vec3(0), 0.014f, 0.22f, 8);
    b.SetColor(Color{0.3f, 1.0f, 0.45f, 1});
    b.Sphere(Vec3(0, 0.24f, 0), Vec3(0.05f), 10, 6);
  }
  b.SetTransform(Mat4(1.0f));
}

void HatMeshes::BunnyEars(MeshBuilder& b) {
  for (float side : {-1.0f, 1.0f}) {
    b.SetTransform(Translation(Vec3(side * 0.12f, kHeadTop - 0.04f, 0)) * RotationAbout(-side * 12, Vec3(0, 0, 1)));
    b.SetColor(kWhite);
    b.Sphere(Vec3(0, 0.2f, 0), Vec3(0.065f, 0.21f, 0.04f), 14, 8);
    b.SetColor(kPink);
    // The pink reaches z = 0.047 where the white ends at 0.04, so it shows on the front of the ear
    // only.
    b.Sphere(Vec3(0, 0.2f, 0.022f), Vec3(0.035f, 0.16f, 0.025f), 12, 6);
  }
  b.SetTransform(Mat4(1.0f));
}

void HatMeshes::Santa(MeshBuilder& b) {
  b.SetColor(kRed);
  const Vec2 cone[] = {{0, 0.86f}, {0.27f, 0.86f}, {0.27f, 0.86f}, {0.16f, 1.06f}, {0.07f, 1.2f}, {0, 1.25f}};
  // Moving down, turning and moving back up tilts the hat backwards about its base at 0.86, not
  // about the feet. Fur and bobble are drawn before the reset and tilt with it.
  b.SetTransform(Translation(Vec3(0, 0.86f, 0)) * RotationAbout(-14, Vec3(1, 0, 0)) * Translation(Vec3(0, -0.86f, 0)));
  b.Lathe(cone, 20);
  b.SetColor(kWhite);
  b.Torus(Vec3(0, 0.87f, 0), 0.27f, 0.05f, 24, 8);
  b.Sphere(Vec3(0, 1.27f, 0), Vec3(0.065f), 10, 6);
  b.SetTransform(Mat4(1.0f));
}

void HatMeshes::Viking(MeshBuilder& b) {
  b.SetColor(kGrey);
  HeadDome(b, 0.8f, 0.03f);
  b.SetColor(kBrown);
  b.Torus(Vec3(0, 0.82f, 0), HeadRadius(0.82f) + 0.04f, 0.03f, 24, 8);
  b.SetColor(Color{0.98f, 0.93f, 0.8f, 1});
  for (float side : {-1.0f, 1.0f}) Horn(b, Vec3(side * 0.27f, 0.9f, 0), Vec3(side, 0.2f, 0), 0.06f, 0.28f);
}

void HatMeshes::Wizard(MeshBuilder& b) {
  b.SetColor(kBlue);
  const Vec2 hat[] = {{0, 0.88f}, {0.4f, 0.88f}, {0.4f, 0.88f}, {0.4f, 0.9f},
                      {0.4f, 0.9f}, {0.22f, 0.9f}, {0.22f, 0.9f}, {0.1f, 1.2f}, {0, 1.42f}};
  // The tilt pivots at the brim's height, 0.9. The stars are placed on the upright cone's surface,
  // so they must be drawn under the same transform.
  b.SetTransform(Translation(Vec3(0, 0.9f, 0)) * RotationAbout(8, Vec3(0, 0, 1)) * Translation(Vec3(0, -0.9f, 0)));
  b.Lathe(hat, 24);
  b.SetColor(kYellow);
  const Vec3 stars[] = {{0.0f, 1.0f, 0.2f}, {0.09f, 1.13f, 0.13f}, {-0.1f, 1.06f, 0.17f}, {0.05f, 1.25f, 0.07f}};
  for (Vec3 s : stars) b.Sphere(s, Vec3(0.028f), 8, 5);
  b.SetTransform(Mat4(1.0f));
}

void HatMeshes::DevilHorns(MeshBuilder& b) {
  b.SetColor(Color{0.85f, 0.08f, 0.1f, 1});
  // The horns start 0.149 from the axis, inside the head's radius of 0.167 at that height, which
  // hides their flat ends.
  for (float side : {-1.0f, 1.0f}) Horn(b, Vec3(side * 0.14f, 0.95f, 0.05f), Vec3(side * 0.5f, 1.0f, 0.1f), 0.05f, 0.2f);
}

void HatMeshes::Halo(MeshBuilder& b) {
  b.SetColor(kGold);
  // The ring's underside is at 1.11, so it floats 0.11 above the dome.
  b.Torus(Vec3(0, kHeadTop + 0.14f, 0), 0.22f, 0.03f, 28, 8);
}

void HatMeshes::Crown(MeshBuilder& b) {
  b.SetColor(kGold);
  const Vec2 band[] = {{0.0f, 0.86f}, {0.25f, 0.86f}, {0.25f, 0.86f}, {0.26f, 0.98f}, {0.26f, 0.98f}, {0.0f, 0.98f}};
  b.Lathe(band, 24);
  for (int i = 0; i < 5; ++i) {
    // The quarter turn added puts the first point at the front, +z, above the red jewel.
    float a = 2 * kPi * float(i) / 5 + kPi / 2;
    Vec3 p(0.23f * std::cos(a), 0.97f, 0.23f * std::sin(a));
    b.Cone(p, 0.06f, 0.13f, 8);
    b.Sphere(p + Vec3(0, 0.14f, 0), Vec3(0.025f), 8, 5);
  }
  b.SetColor(kRed);
  b.Sphere(Vec3(0, 0.92f, 0.25f), Vec3(0.04f, 0.04f, 0.02f), 10, 6);
  b.SetColor(kBlue);
  // At (0.18, 0.18) the side jewels are 0.255 from the axis, which is the band's radius at 0.92.
  for (float side : {-1.0f, 1.0f}) b.Sphere(Vec3(side * 0.18f, 0.92f, 0.18f), Vec3(0.03f, 0.03f, 0.015f), 8, 5);
}

// Chains four tapering pieces, each starting where the last stepped to and turned further upwards.
// `direction` sets the first piece's heading and must not be zero, as it is normalised; `length`
// is measured along the bend.
void HatMeshes::Horn(MeshBuilder& b, Vec3 base, Vec3 direction, float radius, float length) {
  Vec3 d = glm::normalize(direction);
  Vec3 p = base;
  const int segments = 4;
  for (int i = 0; i < segments; ++i) {
    float t = float(i) / segments;
    // The pull towards straight up grows by 0.2 a piece: 0, 0.2, 0.4, then 0.6.
    Vec3 bend = glm::normalize(glm::mix(d, Vec3(0, 1, 0), t * 0.8f));
    float r0 = radius * (1 - t), r1 = radius * (1 - float(i + 1) / segments);
    float step = length / segments;
    b.SetTransform(Translation(p) * glm::mat4_cast(MeshBuilder::FromTo(Vec3(0, 1, 0), bend)));
    // Each piece is a tenth longer than its step and ends 0.002 wider than the next begins, so the
    // bends show no cracks. For a length of 0.28 the step is 0.07 and the piece 0.077.
    const Vec2 piece[] = {{0, 0}, {r0, 0}, {r1 + 0.002f, step * 1.1f}, {0, step * 1.1f}};
    b.Lathe(piece, 10);
    p += bend * step;
  }
  b.SetTransform(Mat4(1.0f));
}

}  // namespace ch
