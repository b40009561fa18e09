/*
 * Paints shapes into a byte buffer of straight-alpha RGBA. A shape method works out a bounding box
 * and a signed distance, and hands both to Draw or DrawWith, which turn the distance into coverage
 * and call Blend for the pixels touched. Fill, Set, Blit and Silhouette write bytes directly and
 * do not blend. DrawWith clips to the canvas, as do Blit and Over, while Set and Blend trust their
 * coordinates.
 */
#include "content/PixelCanvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace ch {

// All bytes start at zero, which is fully transparent black.
PixelCanvas::PixelCanvas(int width, int height)
    : width_(width), height_(height), rgba_(std::size_t(width) * std::size_t(height) * 4, 0) {}

PixelCanvas::PixelCanvas(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {
  // Pixels are indexed from the width and height alone, so a buffer of another size would break
  // every later access. The check disappears when NDEBUG is defined.
  assert(rgba_.size() == std::size_t(width) * std::size_t(height) * 4 && "pixels of another size than the canvas");
}

// Channels must already lie in 0 to 1, since nothing is clamped here. Adding 0.5 rounds to the
// nearest byte: 0.5 becomes 128.
void PixelCanvas::Fill(Color c) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      uint8_t* p = &rgba_[(std::size_t(y) * width_ + x) * 4];
      p[0] = uint8_t(c.r * 255 + 0.5f);
      p[1] = uint8_t(c.g * 255 + 0.5f);
      p[2] = uint8_t(c.b * 255 + 0.5f);
      p[3] = uint8_t(c.a * 255 + 0.5f);
    }
}

// The caller must keep x and y inside the canvas; only the colour is clamped.
void PixelCanvas::Set(int x, int y, Color c) {
  uint8_t* p = &rgba_[(std::size_t(y) * width_ + x) * 4];
  p[0] = uint8_t(std::clamp(c.r, 0.0f, 1.0f) * 255 + 0.5f);
  p[1] = uint8_t(std::clamp(c.g, 0.0f, 1.0f) * 255 + 0.5f);
  p[2] = uint8_t(std::clamp(c.b, 0.0f, 1.0f) * 255 + 0.5f);
  p[3] = uint8_t(std::clamp(c.a, 0.0f, 1.0f) * 255 + 0.5f);
}

// Straight-alpha "over" compositing.
void PixelCanvas::Blend(int x, int y, Color c, float coverage) {
  float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  uint8_t* p = &rgba_[(std::size_t(y) * width_ + x) * 4];
  float da = p[3] / 255.0f;
  float oa = a + da * (1 - a);
  auto mix = [&](uint8_t d, float s) {
    // Stored colours are not multiplied by alpha, so the weighted sum is divided by the resulting
    // alpha. Over a transparent pixel da is 0 and oa equals a, which leaves exactly the new colour
    // instead of one darkened by the empty pixel.
    float v = (s * a + d / 255.0f * da * (1 - a)) / std::max(oa, 1e-6f);
    return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
  };
  p[0] = mix(p[0], c.r);
  p[1] = mix(p[1], c.g);
  p[2] = mix(p[2], c.b);
  p[3] = uint8_t(oa * 255 + 0.5f);
}

void PixelCanvas::Circle(Vec2 center, float radius, Color c) {
  Draw(Vec4(center - Vec2(radius), Vec2(2 * radius)), [=](Vec2 p) { return glm::length(p - center) - radius; }, c);
}

void PixelCanvas::Ring(Vec2 center, float radius, float thickness, Color c) {
  // `radius` is the middle of the band: radius 10 with thickness 4 covers 8 to 12.
  float outer = radius + thickness * 0.5f;
  Draw(Vec4(center - Vec2(outer), Vec2(2 * outer)),
       [=](Vec2 p) { return std::abs(glm::length(p - center) - radius) - thickness * 0.5f; }, c);
}

float PixelCanvas::RoundedRectDistance(Vec2 p, Vec2 min, Vec2 max, float radius) {
  Vec2 center = (min + max) * 0.5f, half = (max - min) * 0.5f;
  // Measures from a box shrunk by the radius, then takes the radius off again. For a 10 by 10 box
  // with radius 2, the centre gives q = -3 and a distance of -5, while the corner gives q = 2 and
  // about 0.83, outside the rounding.
  Vec2 q = glm::abs(p - center) - half + Vec2(radius);
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

void PixelCanvas::RoundedRect(Vec2 min, Vec2 max, float radius, Color c) {
  Draw(Vec4(min, max - min), [=](Vec2 p) { return RoundedRectDistance(p, min, max, radius); }, c);
}

void PixelCanvas::RoundedRect(Vec2 min, Vec2 max, float radius, const Paint& paint) {
  DrawWith(Vec4(min, max - min), [=](Vec2 p) { return RoundedRectDistance(p, min, max, radius); }, paint);
}

float PixelCanvas::SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  // Clamping t makes points past an end measure to that end, which gives Line its round caps. A
  // segment of no length counts as a point, avoiding a division by zero.
  float t = glm::length2(ab) > 0 ? std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

void PixelCanvas::Line(Vec2 a, Vec2 b, float thickness, Color c) {
  Vec2 lo = glm::min(a, b) - Vec2(thickness), hi = glm::max(a, b) + Vec2(thickness);
  Draw(Vec4(lo, hi - lo), [=](Vec2 p) { return SegmentDistance(p, a, b) - thickness * 0.5f; }, c);
}

float PixelCanvas::PolygonDistance(Vec2 p, std::span<const Vec2> points) {
  float best = INFINITY;
  bool inside = false;
  // j starts at the last point, so the closing edge is included.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    Vec2 a = points[j], b = points[i];
    best = std::min(best, SegmentDistance(p, a, b));
    // Counts the edges crossed by a ray towards +x, and an odd count means inside. Horizontal
    // edges fail the first test, so the division never meets a zero height.
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  return inside ? -best : best;
}

void PixelCanvas::Polygon(std::span<const Vec2> points, Color c) {
  if (points.size() < 3) return;
  Vec2 lo(INFINITY), hi(-INFINITY);
  for (Vec2 p : points) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  std::vector<Vec2> copy(points.begin(), points.end());
  Draw(Vec4(lo, hi - lo), [copy](Vec2 p) { return PolygonDistance(p, copy); }, c);
}

// Row by row, each row clipped to this canvas.
void PixelCanvas::Blit(const PixelCanvas& other, int x, int y) {
  // Columns of `other` that land on this canvas. With x = -3, a 10 wide picture on a 20 wide
  // canvas copies columns 3 to 9 into 0 to 6.
  const int from = std::max(0, -x), to = std::min(other.width_, width_ - x);
  if (from >= to) return;
  for (int row = std::max(0, -y); row < other.height_ && y + row < height_; ++row) {
    const uint8_t* s = &other.rgba_[(std::size_t(row) * other.width_ + from) * 4];
    std::copy(s, s + std::size_t(to - from) * 4, &rgba_[(std::size_t(y + row) * width_ + x + from) * 4]);
  }
}

void PixelCanvas::Over(const PixelCanvas& other) {
  for (int y = 0; y < std::min(height_, other.height_); ++y)
    for (int x = 0; x < std::min(width_, other.width_); ++x) {
      const uint8_t* s = &other.rgba_[(std::size_t(y) * other.width_ + x) * 4];
      // The source's alpha goes in as coverage, with the colour itself opaque, so it is applied
      // once.
      if (s[3] > 0) Blend(x, y, Color{s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, 1}, s[3] / 255.0f);
    }
}

void PixelCanvas::Silhouette(Color c) {
  for (std::size_t i = 0; i < rgba_.size(); i += 4) {
    rgba_[i] = uint8_t(c.r * 255 + 0.5f);
    rgba_[i + 1] = uint8_t(c.g * 255 + 0.5f);
    rgba_[i + 2] = uint8_t(c.b * 255 + 0.5f);
  }
}

std::vector<Vec2> PixelCanvas::Star(Vec2 center, float outer, float inner, int points, float turn) {
  std::vector<Vec2> star;
  for (int i = 0; i < points * 2; ++i) {
    // The first point is straight up because y grows downwards. Five points give ten corners 36
    // degrees apart, alternating between outer and inner radius.
    float a = -kPi / 2 + turn + kPi * float(i) / float(points);
    float r = i % 2 == 0 ? outer : inner;
    star.push_back(center + r * Vec2(std::cos(a), std::sin(a)));
  }
  return star;
}

}  // namespace ch
