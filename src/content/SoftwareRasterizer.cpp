/*
 * Projects mesh vertices to supersampled pixels, fills triangles against a depth buffer and
 * averages the result down to the final picture. Call Frame before Draw, since Draw uses the
 * region set at that moment, and call Resolve last. Several Draw calls share the buffers, so
 * meshes hide one another by depth. Nothing clears them, so each new picture needs a new object.
 */
#include "content/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/rendering.h"

namespace ch {

// Members are initialised in the order they are declared, so w_ and h_ must stay declared ahead of
// the buffers sized from them. Infinite depth lets the first surface at a pixel through.
SoftwareRasterizer::SoftwareRasterizer(int width, int height, int supersample)
    : width_(width),
      height_(height),
      supersample_(supersample),
      w_(width * supersample),
      h_(height * supersample),
      depth_(std::size_t(w_) * std::size_t(h_), INFINITY),
      color_(std::size_t(w_) * std::size_t(h_), Vec4(0.0f)) {}

// max must exceed min on both axes, because Draw divides by the difference. A region of another
// shape than the picture stretches the image.
void SoftwareRasterizer::Frame(Vec2 min, Vec2 max) {
  frameMin_ = min;
  frameMax_ = max;
}

void SoftwareRasterizer::Draw(const Mesh& mesh, const Mat4& model, std::span<const RasterMaterial> materials) {
  // The inverse transpose keeps normals at right angles to surfaces under uneven scaling; the
  // model matrix must be invertible.
  glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(model)));
  Vec2 scale = Vec2(float(w_), float(h_)) / (frameMax_ - frameMin_);
  std::vector<Corner> corners(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const MeshVertex& v = mesh.vertices[i];
    Vec3 p = Vec3(model * Vec4(v.position, 1.0f));
    // Picture rows run downwards, view y upwards.
    Vec3 screen((p.x - frameMin_.x) * scale.x, (frameMax_.y - p.y) * scale.y, p.z);
    corners[i] = Corner{screen, glm::normalize(normals * v.normal), v.uv, Vec3(v.r, v.g, v.b) / 255.0f, v.tint / 255.0f};
  }
  for (std::size_t s = 0; s < mesh.submeshes.size() && s < materials.size(); ++s) {
    const SubMesh& sub = mesh.submeshes[s];
    for (uint32_t i = sub.firstIndex; i + 3 <= sub.firstIndex + sub.indexCount; i += 3)
      Triangle(corners[mesh.indices[i]], corners[mesh.indices[i + 1]], corners[mesh.indices[i + 2]], materials[s]);
  }
}

// Faces turned away are skipped, as the game's drawing does; edge functions step per pixel.
void SoftwareRasterizer::Triangle(const Corner& a, const Corner& b, const Corner& c, const RasterMaterial& m) {
  auto edge = [](Vec3 p, Vec3 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  float area = edge(a.screen, b.screen, Vec2(c.screen));
  // With rows running downwards, a positive area means the corners run clockwise in the picture.
  // The threshold also drops slivers before the division below.
  if (area < 1e-8f) return;
  float inverse = 1.0f / area;
  // Clamping the box keeps writes inside the buffers, and a triangle wholly outside gives empty
  // loops.
  int x0 = std::max(0, int(std::floor(std::min({a.screen.x, b.screen.x, c.screen.x}))));
  int x1 = std::min(w_ - 1, int(std::ceil(std::max({a.screen.x, b.screen.x, c.screen.x}))));
  int y0 = std::max(0, int(std::floor(std::min({a.screen.y, b.screen.y, c.screen.y}))));
  int y1 = std::min(h_ - 1, int(std::ceil(std::max({a.screen.y, b.screen.y, c.screen.y}))));
  // Each weight changes by a constant step along a row.
  const float stepA = -(c.screen.y - b.screen.y) * inverse, stepB = -(a.screen.y - c.screen.y) * inverse;
  for (int y = y0; y <= y1; ++y) {
    Vec2 start(float(x0) + 0.5f, float(y) + 0.5f);
    float wa = edge(b.screen, c.screen, start) * inverse, wb = edge(c.screen, a.screen, start) * inverse;
    for (int x = x0; x <= x1; ++x, wa += stepA, wb += stepB) {
      float wc = 1 - wa - wb;
      if (wa < 0 || wb < 0 || wc < 0) continue;
      float depth = wa * a.screen.z + wb * b.screen.z + wc * c.screen.z;
      // Smaller z is nearer; at equal depth the surface drawn first stays.
      if (depth >= depth_[std::size_t(y) * w_ + x]) continue;
      Shade(x, y, depth, wa * a.normal + wb * b.normal + wc * c.normal, wa * a.uv + wb * b.uv + wc * c.uv,
            wa * a.color + wb * b.color + wc * c.color, wa * a.tint + wb * b.tint + wc * c.tint, m);
    }
  }
}

void SoftwareRasterizer::Shade(int x, int y, float depth, Vec3 normal, Vec2 uv, Vec3 color, float tint,
                               const RasterMaterial& m) {
  // At tint 0 the vertex colour stays, at 1 it is multiplied by the material: 0.8 under a material
  // of 0.5 gives 0.4, and 0.6 at tint 0.5.
  Vec3 albedo = glm::mix(color, color * Vec3(m.color.r, m.color.g, m.color.b), tint);
  if (m.texture && !m.texture->rgba.empty()) {
    Vec4 texel = Sample(*m.texture, uv);
    albedo = glm::mix(albedo, Vec3(texel), texel.w);
  }
  // The icon's view looks along +z, as the game's camera does, so the same light applies.
  Vec3 lit = Shading::Lit(albedo, glm::normalize(normal), Vec3(0, 0, 1));
  std::size_t i = std::size_t(y) * w_ + x;
  depth_[i] = depth;
  color_[i] = Vec4(lit, 1.0f);
}

Vec4 SoftwareRasterizer::Sample(const Texture& texture, Vec2 uv) {
  float u = uv.x - std::floor(uv.x), v = uv.y - std::floor(uv.y);
  // Subtracting the floor wraps -0.25 to 0.75, but a tiny negative value can round to exactly 1,
  // which the min brings back to the last texel.
  int x = std::min(texture.width - 1, int(u * float(texture.width)));
  int y = std::min(texture.height - 1, int(v * float(texture.height)));
  const unsigned char* t = &texture.rgba[(std::size_t(y) * texture.width + x) * 4];
  return Vec4(t[0], t[1], t[2], t[3]) / 255.0f;
}

PixelCanvas SoftwareRasterizer::Resolve() const {
  PixelCanvas out(width_, height_);
  float n = float(supersample_ * supersample_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      Vec4 sum(0.0f);
      for (int sy = 0; sy < supersample_; ++sy)
        for (int sx = 0; sx < supersample_; ++sx) {
          Vec4 c = color_[std::size_t(y * supersample_ + sy) * w_ + x * supersample_ + sx];
          // Weighting by alpha keeps empty samples from darkening edges: one red sample out of
          // four gives full red at alpha 0.25.
          sum += Vec4(Vec3(c) * c.w, c.w);
        }
      float a = sum.w / n;
      Vec3 rgb = sum.w > 0 ? Vec3(sum) / sum.w : Vec3(0.0f);
      out.Set(x, y, Color{rgb.x, rgb.y, rgb.z, a});
    }
  return out;
}

}  // namespace ch
