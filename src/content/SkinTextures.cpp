/*
 * Paints the suit textures in code. Make picks a painter by id, lets it draw on a blank canvas and
 * hands the pixels to a new Texture. Painters work in pixels, placing marks sideways from kFront
 * and upwards through Row, and later shapes cover earlier ones, so the order of calls matters.
 * Whatever a painter leaves untouched stays see-through. Random patterns use fixed seeds, so a
 * skin comes out the same on every call.
 */
#include "content/SkinTextures.h"

#include <array>
#include <cmath>
#include <random>
#include <string>

#include "content/CrewMeshes.h"

namespace ch {

namespace {
constexpr float kW = float(SkinTextures::kSize);
constexpr float kFront = kW * 0.5f;
constexpr Color kWhite{0.97f, 0.97f, 0.97f, 1};
constexpr Color kBlack{0.1f, 0.1f, 0.12f, 1};
constexpr Color kNavy{0.12f, 0.16f, 0.35f, 1};
constexpr Color kRed{0.9f, 0.15f, 0.15f, 1};
constexpr Color kGoldColor{1.0f, 0.78f, 0.2f, 1};

// Reaches 4 pixels past both sides, so the rectangle's ends fall outside the picture and not on
// the back seam.
void Band(PixelCanvas& c, float rowFrom, float rowTo, Color color) {
  c.RoundedRect(Vec2(-4, rowFrom), Vec2(kW + 4, rowTo), 0, color);
}

// A shape drawn three times, so it wraps round the back seam.
template <class F>
void Wrapped(F draw) {
  // A circle of radius 9 at x = 250 runs 3 pixels over the right edge; its copy at x = -6 fills
  // those columns on the left.
  for (float shift : {-kW, 0.0f, kW}) draw(shift);
}
}  // namespace

// Gives a fractional row. A change to SuitV moves the marks of every skin placed by height.
float SkinTextures::Row(float height) { return CrewMeshes::SuitV(height) * kW; }

std::unique_ptr<Texture> SkinTextures::Make(int id) {
  using Painter = void (*)(PixelCanvas&);
  // The order is the id order, id 1 being Stripes and id 14 Gold. Raising kCount without adding a
  // painter still compiles but leaves a null pointer at the end, which Make would call.
  static const std::array<Painter, kCount> painters = {Stripes, Dots,  Overalls, Sailor, Camo,      Doctor, Police,
                                                       Suit,    Ninja, Zebra,    Robot,  Astronaut, Galaxy, Gold};
  PixelCanvas canvas(kSize, kSize);
  bool known = id >= 1 && id <= kCount;
  if (known) painters[std::size_t(id - 1)](canvas);
  // An unknown id skips the painters and takes the name "0", so its texture stays blank.
  auto texture = Texture::Create(std::to_string(known ? id : 0));
  texture->width = kSize;
  texture->height = kSize;
  texture->rgba = canvas.rgba();
  return texture;
}

void SkinTextures::Stripes(PixelCanvas& c) {
  // Stripes start every 0.075 and are 0.035 tall, which leaves gaps of 0.04 where the body's
  // colour shows.
  for (int i = 0; i < 5; ++i) {
    float h = 0.2f + 0.075f * float(i);
    Band(c, Row(h), Row(h + 0.035f), kWhite);
  }
}

void SkinTextures::Dots(PixelCanvas& c) {
  const int across = 8;
  for (int row = 0; row < 9; ++row)
    for (int i = 0; i < across; ++i) {
      // Odd rows move half a step, 16 of 32 pixels. The first dot of an even row sits at x = 0, so
      // its left half comes from the copy at 256.
      float x = (float(i) + (row % 2) * 0.5f) * kW / across;
      float y = (float(row) + 0.5f) * kW / 9;
      Wrapped([&](float shift) { c.Circle(Vec2(x + shift, y), 9, kWhite); });
    }
}

void SkinTextures::Overalls(PixelCanvas& c) {
  const Color denim{0.22f, 0.4f, 0.78f, 1};
  Band(c, 0, Row(0.45f), denim);
  // The bib starts below the top of the trousers, which hides its rounded lower corners in the
  // same colour.
  c.RoundedRect(Vec2(kFront - 36, Row(0.4f)), Vec2(kFront + 36, Row(0.56f)), 6, denim);
  for (float side : {-1.0f, 1.0f}) {
    c.Line(Vec2(kFront + side * 30, Row(0.52f)), Vec2(kFront + side * 48, Row(0.95f)), 12, denim);
    c.Line(Vec2(kW - kFront + side * 30, Row(0.44f)), Vec2(kW - kFront + side * 44, Row(0.95f)), 12, denim);
    c.Circle(Vec2(kFront + side * 28, Row(0.53f)), 6, kGoldColor);
  }
}

void SkinTextures::Sailor(PixelCanvas& c) {
  Band(c, 0, Row(0.38f), kNavy);
  Band(c, Row(0.38f), Row(0.9f), kWhite);
  Band(c, Row(0.44f), Row(0.47f), kNavy);
  // The scarf's tip reaches down to 0.44, across the navy stripe, so it has to be painted after
  // it.
  const Vec2 scarf[] = {{kFront - 30, Row(0.56f)}, {kFront + 30, Row(0.56f)}, {kFront, Row(0.44f)}};
  c.Polygon(scarf, kRed);
  Band(c, Row(0.86f), Row(0.9f), kNavy);
}

void SkinTextures::Camo(PixelCanvas& c) {
  c.Fill(Color{0.42f, 0.5f, 0.27f, 1});
  std::mt19937 random(21);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const Color blots[] = {{0.28f, 0.34f, 0.18f, 1}, {0.55f, 0.45f, 0.28f, 1}, {0.2f, 0.24f, 0.14f, 1}};
  for (int i = 0; i < 46; ++i) {
    Vec2 p(unit(random) * kW, unit(random) * kW);
    float r = 10 + 16 * unit(random);
    Color color = blots[i % 3];
    // Position, radius and colour are drawn before this call, so the three copies match; random
    // numbers taken inside would break the blot at the seam.
    Wrapped([&](float shift) {
      c.Circle(p + Vec2(shift, 0), r, color);
      c.Circle(p + Vec2(shift + r * 0.8f, r * 0.3f), r * 0.7f, color);
    });
  }
}

void SkinTextures::Doctor(PixelCanvas& c) {
  Band(c, 0, Row(0.9f), kWhite);
  c.RoundedRect(Vec2(kFront - 5, 0), Vec2(kFront + 5, Row(0.55f)), 2, Color{0.8f, 0.82f, 0.85f, 1});
  for (float dy : {0.22f, 0.32f, 0.42f}) c.Circle(Vec2(kFront + 14, Row(dy)), 4, Color{0.6f, 0.62f, 0.66f, 1});
  Vec2 cross(kFront - 40, Row(0.5f));
  c.RoundedRect(cross - Vec2(14, 5), cross + Vec2(14, 5), 1, kRed);
  c.RoundedRect(cross - Vec2(5, 14), cross + Vec2(5, 14), 1, kRed);
  Band(c, Row(0.86f), Row(0.9f), Color{0.3f, 0.75f, 0.7f, 1});
}

void SkinTextures::Police(PixelCanvas& c) {
  Band(c, 0, kW, kNavy);
  Band(c, Row(0.35f), Row(0.39f), kBlack);
  // The buckle repeats the belt's two heights, so change them together.
  c.RoundedRect(Vec2(kFront - 9, Row(0.35f)), Vec2(kFront + 9, Row(0.39f)), 2, kGoldColor);
  std::vector<Vec2> badge = PixelCanvas::Star(Vec2(kFront - 38, Row(0.5f)), 15, 7, 5, kPi);
  c.Polygon(badge, kGoldColor);
  Band(c, Row(0.9f), Row(0.97f), Color{0.05f, 0.07f, 0.18f, 1});
}

void SkinTextures::Suit(PixelCanvas& c) {
  Band(c, 0, kW, Color{0.14f, 0.14f, 0.17f, 1});
  const Vec2 shirt[] = {{kFront - 34, Row(0.58f)}, {kFront + 34, Row(0.58f)}, {kFront, Row(0.32f)}};
  c.Polygon(shirt, kWhite);
  // The tie must stay inside the shirt's triangle: at height 0.4 it is 9 pixels wide on each side,
  // where the shirt has about 10.5 if Row is linear there.
  const Vec2 tie[] = {{kFront - 7, Row(0.56f)}, {kFront + 7, Row(0.56f)}, {kFront + 9, Row(0.4f)},
                      {kFront, Row(0.33f)},     {kFront - 9, Row(0.4f)}};
  c.Polygon(tie, kRed);
  for (float dy : {0.26f, 0.2f}) c.Circle(Vec2(kFront, Row(dy)), 4, Color{0.4f, 0.4f, 0.45f, 1});
}

void SkinTextures::Ninja(PixelCanvas& c) {
  Band(c, 0, kW, Color{0.09f, 0.09f, 0.11f, 1});
  Band(c, Row(0.84f), Row(0.9f), kRed);
  // Columns 4 to 30 lie just beside the back seam, so the tails hang behind the body.
  const Vec2 tails[] = {{4, Row(0.86f)}, {26, Row(0.8f)}, {30, Row(0.72f)}, {14, Row(0.8f)}};
  c.Polygon(tails, kRed);
  Band(c, Row(0.37f), Row(0.41f), Color{0.35f, 0.35f, 0.4f, 1});
}

void SkinTextures::Zebra(PixelCanvas& c) {
  c.Fill(kWhite);
  for (int i = 0; i < 12; ++i) {
    float x0 = float(i) * kW / 12;
    std::vector<Vec2> stripe;
    for (int k = 0; k <= 8; ++k) stripe.emplace_back(x0 + 6 * std::sin(float(k) * 1.3f + float(i)), kW * float(k) / 8);
    // Runs back down the other side, so the points go round the stripe in order and form one
    // closed outline.
    for (int k = 8; k >= 0; --k) stripe.emplace_back(x0 + 9 + 5 * std::sin(float(k) * 1.1f + float(i) * 2), kW * float(k) / 8);
    c.Polygon(stripe, kBlack);
  }
}

void SkinTextures::Robot(PixelCanvas& c) {
  c.Fill(Color{0.68f, 0.71f, 0.76f, 1});
  const Color seam{0.45f, 0.48f, 0.53f, 1};
  // The thickness is added after Row, so these seams stay 3 pixels whatever the height mapping
  // does.
  for (float h : {0.3f, 0.6f, 0.88f}) Band(c, Row(h), Row(h) + 3, seam);
  for (int i = 0; i < 8; ++i) c.RoundedRect(Vec2(float(i) * kW / 8, 0), Vec2(float(i) * kW / 8 + 3, kW), 0, seam);
  c.RoundedRect(Vec2(kFront - 30, Row(0.34f)), Vec2(kFront + 30, Row(0.54f)), 6, Color{0.2f, 0.22f, 0.28f, 1});
  const Color lights[] = {{1.0f, 0.3f, 0.3f, 1}, {1.0f, 0.85f, 0.2f, 1}, {0.3f, 0.9f, 0.4f, 1}};
  for (int i = 0; i < 3; ++i) c.Circle(Vec2(kFront - 16 + 16 * float(i), Row(0.44f)), 5, lights[i]);
  // The half step puts rivets at 8, 24, 40 and so on, two to a panel and clear of the upright
  // seams at multiples of 32.
  for (int i = 0; i < 16; ++i) c.Circle(Vec2((float(i) + 0.5f) * kW / 16, Row(0.31f) + 8), 2.5f, seam);
}

void SkinTextures::Astronaut(PixelCanvas& c) {
  Band(c, 0, kW, Color{0.95f, 0.95f, 0.93f, 1});
  const Color orange{1.0f, 0.55f, 0.15f, 1};
  Band(c, Row(0.5f), Row(0.53f), orange);
  Band(c, Row(0.34f), Row(0.39f), Color{0.55f, 0.57f, 0.6f, 1});
  c.RoundedRect(Vec2(kFront + 22, Row(0.42f)), Vec2(kFront + 52, Row(0.48f)), 2, Color{0.2f, 0.35f, 0.85f, 1});
  c.RoundedRect(Vec2(kFront + 22, Row(0.42f)), Vec2(kFront + 52, Row(0.435f)), 0, kRed);
  c.Circle(Vec2(kFront - 36, Row(0.46f)), 9, orange);
}

void SkinTextures::Galaxy(PixelCanvas& c) {
  c.RoundedRect(Vec2(-4, -4), Vec2(kW + 4, kW + 4), 0, [](Vec2 p) {
    float t = p.y / kW;
    // Two whole waves go round the body, so the colours at x = 0 and x = 256 agree; a fractional
    // count would show a line down the back.
    float swirl = 0.5f + 0.5f * std::sin(p.x / kW * 2 * kPi * 2 + t * 6);
    return Color{0.18f + 0.25f * swirl * t, 0.08f + 0.06f * swirl, 0.35f + 0.3f * t, 1};
  });
  std::mt19937 random(9);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // Multiplying two random numbers favours small stars within the range of 1.2 to 3.4.
  for (int i = 0; i < 70; ++i) c.Circle(Vec2(unit(random) * kW, unit(random) * kW), 1.2f + 2.2f * unit(random) * unit(random), kWhite);
  for (int i = 0; i < 5; ++i) {
    std::vector<Vec2> star = PixelCanvas::Star(Vec2(unit(random) * kW, unit(random) * kW), 8, 3, 4);
    c.Polygon(star, Color{1.0f, 0.95f, 0.7f, 1});
  }
}

void SkinTextures::Gold(PixelCanvas& c) {
  c.RoundedRect(Vec2(-4, -4), Vec2(kW + 4, kW + 4), 0, [](Vec2 p) {
    // Three whole waves, again to close at the seam. The 0.6 slants them: 100 rows up, a streak
    // lies 60 columns further left.
    float shine = 0.5f + 0.5f * std::sin((p.x + p.y * 0.6f) / kW * 2 * kPi * 3);
    return Color{0.85f + 0.15f * shine, 0.62f + 0.25f * shine, 0.12f + 0.3f * shine * shine, 1};
  });
  Band(c, Row(0.37f), Row(0.4f), Color{0.7f, 0.45f, 0.08f, 1});
}

}  // namespace ch
