#pragma once
// A small RGBA painter for the procedural 2D art: anti-aliased shapes drawn from signed
// distances, composited over what is there. Pixel (0, 0) is the top-left corner; shapes take
// pixel coordinates.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/math.h"

namespace ch {

class PixelCanvas {
 public:
  PixelCanvas(int width, int height);
  // A canvas holding these pixels (width * height * 4 bytes, rows from the top).
  PixelCanvas(int width, int height, std::vector<uint8_t> rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& rgba() const { return rgba_; }

  // Colour at a pixel centre (a gradient).
  using Paint = std::function<Color(Vec2)>;

  void Fill(Color c);
  // Writes one pixel as it is, without blending.
  void Set(int x, int y, Color c);
  // Covers the pixels inside `bounds` (x, y, w, h) where `shape` (the distance from a pixel
  // centre to the shape's edge, negative inside) is below zero, blending `paint` there.
  template <class Shape, class PaintAt>
  void DrawWith(const Vec4& bounds, const Shape& shape, const PaintAt& paint);
  template <class Shape>
  void Draw(const Vec4& bounds, const Shape& shape, Color c) {
    DrawWith(bounds, shape, [c](Vec2) { return c; });
  }

  void Circle(Vec2 center, float radius, Color c);
  void Ring(Vec2 center, float radius, float thickness, Color c);
  void RoundedRect(Vec2 min, Vec2 max, float radius, Color c);
  void RoundedRect(Vec2 min, Vec2 max, float radius, const Paint& paint);
  void Line(Vec2 a, Vec2 b, float thickness, Color c);
  // A closed outline (any winding, may be concave).
  void Polygon(std::span<const Vec2> points, Color c);
  // Copies `other` into this canvas with its top-left corner at (x, y).
  void Blit(const PixelCanvas& other, int x, int y);
  // Composites `other` over this canvas, both the same size.
  void Over(const PixelCanvas& other);
  // Keeps the shape of the picture but paints every covered pixel `c` (alpha kept).
  void Silhouette(Color c);

  static float RoundedRectDistance(Vec2 p, Vec2 min, Vec2 max, float radius);
  static float SegmentDistance(Vec2 p, Vec2 a, Vec2 b);
  static float PolygonDistance(Vec2 p, std::span<const Vec2> points);
  // The `points`-pointed star around `center`.
  static std::vector<Vec2> Star(Vec2 center, float outer, float inner, int points, float turn = 0);

 private:
  void Blend(int x, int y, Color c, float coverage);

  int width_, height_;
  std::vector<uint8_t> rgba_;
};

template <class Shape, class PaintAt>
void PixelCanvas::DrawWith(const Vec4& bounds, const Shape& shape, const PaintAt& paint) {
  int x0 = std::max(0, int(std::floor(bounds.x)) - 1), y0 = std::max(0, int(std::floor(bounds.y)) - 1);
  int x1 = std::min(width_, int(std::ceil(bounds.x + bounds.z)) + 1);
  int y1 = std::min(height_, int(std::ceil(bounds.y + bounds.w)) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      Vec2 p(float(x) + 0.5f, float(y) + 0.5f);
      float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, paint(p), coverage);
    }
}

}  // namespace ch
