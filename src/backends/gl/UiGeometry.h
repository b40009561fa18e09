#pragma once
// The UI of one frame as triangles: rectangles and fans in canvas units, carried into world or
// screen space by the current target transform, grouped into batches that share a texture.
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "platform/rendering.h"

namespace ch {

struct UiVertex {
  Vec3 position{0.0f};
  Vec2 uv{0.0f};
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

class UiGeometry {
 public:
  enum class Space { World, Screen };
  struct Batch {
    GLuint texture;
    Space space;
    uint32_t first, count;
  };

  void Clear();
  // What follows lies in `space`; `toSpace` takes canvas units there.
  void SetTarget(Space space, const Mat4& toSpace);
  // Turns what follows by `angle` radians (counter-clockwise) about `pivot`, in canvas units.
  void SetTurn(float angle, Vec2 pivot);
  // A rectangle; uv is (u0, v0) at its top-left and (u1, v1) at its bottom-right.
  void Quad(const Rect& r, const Vec4& uv, Color color, GLuint texture);
  void Triangle(Vec2 a, Vec2 b, Vec2 c, Vec2 uvA, Vec2 uvB, Vec2 uvC, Color color, GLuint texture);
  // A flat rectangle shading from `top` to `bottom`.
  void Gradient(const Rect& r, Color top, Color bottom, const Vec4& uv, GLuint texture);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  void Begin(GLuint texture, uint32_t count);
  void Emit(Vec2 p, Vec2 uv, Color color);

  std::vector<UiVertex> vertices_;
  std::vector<Batch> batches_;
  Space space_ = Space::Screen;
  Mat4 toSpace_{1.0f};
  float cos_ = 1, sin_ = 0;
  Vec2 pivot_{0.0f};
};

}  // namespace ch
