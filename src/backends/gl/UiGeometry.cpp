/*
 * Collects UI shapes as plain triangles, grouped into batches that each need one draw call.
 * SetTarget and SetTurn set state that applies to the shapes added afterwards. Vertices are turned
 * and transformed on the CPU, so shapes from canvases with different matrices can share a batch.
 */
#include "backends/gl/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace ch {

namespace {
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

void UiGeometry::Clear() {
  vertices_.clear();
  batches_.clear();
  // Resets the turn but not the target, which stays in force until the next SetTarget.
  SetTurn(0, Vec2(0.0f));
}

void UiGeometry::SetTarget(Space space, const Mat4& toSpace) {
  space_ = space;
  toSpace_ = toSpace;
}

void UiGeometry::SetTurn(float angle, Vec2 pivot) {
  cos_ = std::cos(angle);
  sin_ = std::sin(angle);
  pivot_ = pivot;
}

// Call before emitting, with the exact number of vertices to follow, since a new batch starts at
// the current end of the list. Only the last batch can grow, which preserves painting order.
void UiGeometry::Begin(GLuint texture, uint32_t count) {
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().space != space_)
    batches_.push_back(Batch{texture, space_, uint32_t(vertices_.size()), 0});
  batches_.back().count += count;
}

void UiGeometry::Emit(Vec2 p, Vec2 uv, Color color) {
  Vec2 d = p - pivot_;
  Vec2 turned = pivot_ + Vec2(d.x * cos_ - d.y * sin_, d.x * sin_ + d.y * cos_);
  UiVertex v;
  // Drops w without dividing, so toSpace_ has to be affine.
  v.position = Vec3(toSpace_ * Vec4(turned, 0.0f, 1.0f));
  v.uv = uv;
  v.r = Byte(color.r);
  v.g = Byte(color.g);
  v.b = Byte(color.b);
  v.a = Byte(color.a);
  vertices_.push_back(v);
}

void UiGeometry::Quad(const Rect& r, const Vec4& uv, Color color, GLuint texture) {
  if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
  Begin(texture, 6);
  Vec2 lo(r.x, r.y), hi(r.x + r.width, r.y + r.height);
  // The uv rectangle is (left, top, right, bottom) with v growing downwards while y grows up, so
  // the lower corners take uv.w.
  Emit(lo, Vec2(uv.x, uv.w), color);
  Emit(Vec2(hi.x, lo.y), Vec2(uv.z, uv.w), color);
  Emit(hi, Vec2(uv.z, uv.y), color);
  Emit(lo, Vec2(uv.x, uv.w), color);
  Emit(hi, Vec2(uv.z, uv.y), color);
  Emit(Vec2(lo.x, hi.y), Vec2(uv.x, uv.y), color);
}

void UiGeometry::Triangle(Vec2 a, Vec2 b, Vec2 c, Vec2 uvA, Vec2 uvB, Vec2 uvC, Color color, GLuint texture) {
  if (color.a <= 0) return;
  Begin(texture, 3);
  Emit(a, uvA, color);
  Emit(b, uvB, color);
  Emit(c, uvC, color);
}

void UiGeometry::Gradient(const Rect& r, Color top, Color bottom, const Vec4& uv, GLuint texture) {
  Begin(texture, 6);
  // All corners sample the centre of the uv area, so the texture adds one flat value and the blend
  // comes from the vertex colours.
  Vec2 lo(r.x, r.y), hi(r.x + r.width, r.y + r.height), centre((uv.x + uv.z) * 0.5f, (uv.y + uv.w) * 0.5f);
  Emit(lo, centre, bottom);
  Emit(Vec2(hi.x, lo.y), centre, bottom);
  Emit(hi, centre, top);
  Emit(lo, centre, bottom);
  Emit(hi, centre, top);
  Emit(Vec2(lo.x, hi.y), centre, top);
}

}  // namespace ch
