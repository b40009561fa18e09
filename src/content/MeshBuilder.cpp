/*
 * Collects the vertices and indices of simple solids and hands them over as one mesh. Each solid
 * works out points in its own space and sends them through Vertex and Triangle, which apply the
 * current transform, colour and texture rectangle, so those must be set before the solid is added.
 * Sphere, Cylinder, Cone and Torus are profiles given to Lathe under a temporary transform; Box,
 * Extrude and Quad lay out their own faces. Build closes the last submesh and resets the builder.
 */
#include "content/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace ch {

namespace {
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Quat MeshBuilder::FromTo(Vec3 from, Vec3 to) {
  Vec3 a = glm::normalize(from), b = glm::normalize(to);
  Vec3 axis = glm::cross(a, b);
  float c = glm::dot(a, b);
  // A vanishing cross product means the directions are parallel or opposite, and gives no axis.
  // Opposite ones need a half turn about any perpendicular; `side` is chosen well away from `a` so
  // that the second cross product cannot vanish as well.
  if (glm::length2(axis) < 1e-12f) {
    if (c > 0) return Identity();
    Vec3 side = std::abs(a.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    return glm::angleAxis(kPi, glm::normalize(glm::cross(a, side)));
  }
  // Rounding can push the dot product just past 1, where acos would return NaN.
  return glm::angleAxis(std::acos(std::clamp(c, -1.0f, 1.0f)), glm::normalize(axis));
}

// Changes only the template that Vertex copies, so vertices already added keep their colour.
void MeshBuilder::SetColor(Color c, bool tinted) {
  paint_.r = Byte(c.r);
  paint_.g = Byte(c.g);
  paint_.b = Byte(c.b);
  paint_.tint = tinted ? 255 : 0;
}

void MeshBuilder::SetRoot(const Mat4& m) {
  root_ = m;
  // Reapplies the local transform, since the combined matrices are derived from both and would
  // otherwise keep the old root.
  SetTransform(local_);
}

void MeshBuilder::SetTransform(const Mat4& m) {
  local_ = m;
  transform_ = root_ * m;
  // The inverse transpose keeps normals perpendicular to surfaces stretched unevenly, such as a
  // flattened sphere. It needs a transform that can be inverted.
  normalTransform_ = glm::transpose(glm::inverse(glm::mat3(transform_)));
  // A negative determinant means the transform mirrors, which turns triangles inside out; Triangle
  // swaps two corners to undo that.
  mirrored_ = glm::determinant(glm::mat3(transform_)) < 0.0f;
}

void MeshBuilder::NextSubmesh() {
  uint32_t end = static_cast<uint32_t>(indices_.size());
  // The first submesh is opened only when needed. After 36 indices the first call leaves {0, 36}
  // and {36, 0}; the open count is filled in by the next call or by Build.
  if (submeshes_.empty()) submeshes_.push_back(SubMesh{0, 0});
  submeshes_.back().indexCount = end - submeshes_.back().firstIndex;
  submeshes_.push_back(SubMesh{end, 0});
}

uint32_t MeshBuilder::Vertex(Vec3 p, Vec3 n, Vec2 uv) {
  MeshVertex v = paint_;
  v.position = Vec3(transform_ * Vec4(p, 1.0f));
  Vec3 tn = normalTransform_ * n;
  v.normal = glm::length2(tn) > 1e-12f ? glm::normalize(tn) : Vec3(0, 1, 0);
  // Maps 0..1 into the rectangle: with u from 0.5 to 1, an incoming 0.5 becomes 0.75.
  v.uv = Vec2(uvRect_.x, uvRect_.y) + uv * Vec2(uvRect_.z - uvRect_.x, uvRect_.w - uvRect_.y);
  vertices_.push_back(v);
  return static_cast<uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
  if (mirrored_) std::swap(b, c);
  indices_.insert(indices_.end(), {a, b, c});
}

// Averages the directions of the edges on either side of the point and turns the result to the
// right. A repeated point adds a zero-length edge, which is ignored, so each copy takes the normal
// of its own side and the crease stays sharp.
Vec2 MeshBuilder::ProfileNormal(std::span<const Vec2> profile, std::size_t i) {
  Vec2 d(0.0f);
  if (i > 0) {
    Vec2 e = profile[i] - profile[i - 1];
    if (glm::length2(e) > 1e-12f) d += glm::normalize(e);
  }
  if (i + 1 < profile.size()) {
    Vec2 e = profile[i + 1] - profile[i];
    if (glm::length2(e) > 1e-12f) d += glm::normalize(e);
  }
  Vec2 n(d.y, -d.x);
  return glm::length2(n) > 1e-12f ? glm::normalize(n) : Vec2(0, 1);
}

void MeshBuilder::Lathe(std::span<const Vec2> profile, int slices, float arcStart, float arcLength) {
  if (profile.size() < 2 || slices < 3) return;
  // Distance travelled along the profile, used for v so that a texture isn't stretched where
  // points are unevenly spaced.
  std::vector<float> along(profile.size(), 0.0f);
  for (std::size_t i = 1; i < profile.size(); ++i) along[i] = along[i - 1] + glm::length(profile[i] - profile[i - 1]);
  float total = std::max(along.back(), 1e-6f);
  uint32_t first = static_cast<uint32_t>(vertices_.size());
  for (std::size_t i = 0; i < profile.size(); ++i) {
    Vec2 n2 = ProfileNormal(profile, i);
    // One point more than there are slices: the last coincides with the first on a full turn but
    // needs u = 1 instead of 0.
    for (int j = 0; j <= slices; ++j) {
      float u = float(j) / float(slices);
      float theta = 2.0f * kPi * (arcStart + arcLength * u) + kPi;  // u = 0.5 lies on +z, the front
      float s = std::sin(theta), c = std::cos(theta);
      Vertex(Vec3(profile[i].x * s, profile[i].y, profile[i].x * c), Vec3(n2.x * s, n2.y, n2.x * c),
             Vec2(u, along[i] / total));
    }
  }
  uint32_t ring = static_cast<uint32_t>(slices + 1);
  for (uint32_t i = 0; i + 1 < profile.size(); ++i) {
    if (glm::length2(profile[i + 1] - profile[i]) < 1e-12f) continue;  // a crease, no surface
    for (uint32_t j = 0; j < uint32_t(slices); ++j) {
      // Neighbouring rings are `ring` vertices apart. With 20 slices, the first quad of the second
      // band uses offsets 21, 22, 43 and 42.
      uint32_t a = first + i * ring + j, b = a + 1, c = b + ring, d = a + ring;
      Triangle(a, b, c);
      Triangle(a, c, d);
    }
  }
}

void MeshBuilder::Sphere(Vec3 center, Vec3 radii, int slices, int stacks) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= stacks; ++i) {
    // Runs from the bottom pole to the top, the direction that makes Lathe face outwards.
    float phi = -kPi / 2 + kPi * float(i) / float(stacks);
    profile.emplace_back(std::cos(phi), std::sin(phi));
  }
  // SetTransform overwrites local_, so the caller's transform is kept here and restored
  // afterwards.
  Mat4 saved = local_;
  SetTransform(saved * glm::translate(Mat4(1.0f), center) * glm::scale(Mat4(1.0f), radii));
  Lathe(profile, slices);
  SetTransform(saved);
}

void MeshBuilder::Cylinder(Vec3 baseCenter, float radius, float height, int slices) {
  // The doubled points keep the rims sharp between the caps and the side.
  const Vec2 profile[] = {{0, 0}, {radius, 0}, {radius, 0}, {radius, height}, {radius, height}, {0, height}};
  Mat4 saved = local_;
  SetTransform(saved * glm::translate(Mat4(1.0f), baseCenter));
  Lathe(profile, slices);
  SetTransform(saved);
}

void MeshBuilder::Cone(Vec3 baseCenter, float radius, float height, int slices) {
  const Vec2 profile[] = {{0, 0}, {radius, 0}, {radius, 0}, {0, height}};
  Mat4 saved = local_;
  SetTransform(saved * glm::translate(Mat4(1.0f), baseCenter));
  Lathe(profile, slices);
  SetTransform(saved);
}

void MeshBuilder::Torus(Vec3 center, float ringRadius, float tubeRadius, int slices, int sides) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= sides; ++i) {
    // Starts on the tube's inner side and passes underneath, so the outer side is climbed and
    // faces outwards. Ring 2 with tube 0.5 goes through (1.5, 0), (2, -0.5), (2.5, 0) and (2,
    // 0.5).
    float phi = -kPi + 2.0f * kPi * float(i) / float(sides);
    profile.emplace_back(ringRadius + tubeRadius * std::cos(phi), tubeRadius * std::sin(phi));
  }
  Mat4 saved = local_;
  SetTransform(saved * glm::translate(Mat4(1.0f), center));
  Lathe(profile, slices);
  SetTransform(saved);
}

// One face of a box as a grid whose rows crowd into the rounded band at the edges; each grid
// point is pulled onto the rounded surface (the inner box grown by `radius`).
void MeshBuilder::BoxFace(Vec3 center, Vec3 half, int axis, float sign, float radius, int roundSteps) {
  int ua = (axis + 1) % 3, va = (axis + 2) % 3;
  if (sign < 0) std::swap(ua, va);  // keeps the face wound outwards
  // Grid positions along one side. For h = 1, radius 0.2 and 3 steps they are -1, -0.973, -0.9 and
  // -0.8, then the same mirrored: one wide flat strip between two narrow bands.
  auto coords = [&](float h) {
    std::vector<float> c;
    float inner = h - radius;
    if (radius <= 0) return std::vector<float>{-h, h};
    for (int i = 0; i <= roundSteps; ++i) c.push_back(-inner - radius * std::cos(0.5f * kPi * float(i) / float(roundSteps)));
    for (int i = roundSteps; i >= 0; --i) c.push_back(inner + radius * std::cos(0.5f * kPi * float(i) / float(roundSteps)));
    return c;
  };
  std::vector<float> us = coords(half[ua]), vs = coords(half[va]);
  Vec3 inner = glm::max(half - Vec3(radius), Vec3(0.0f));
  uint32_t first = static_cast<uint32_t>(vertices_.size());
  for (float v : vs)
    for (float u : us) {
      Vec3 p(0.0f);
      p[axis] = sign * half[axis];
      p[ua] = u;
      p[va] = v;
      // The nearest point of the inner box; the offset from it gives the normal. With half 1 and
      // radius 0.2, the corner (1, 1, 1) has core 0.8 on each axis and is pulled in to about
      // 0.915. Adjoining faces reach the same points and normals along their shared edge, so no
      // seam shows.
      Vec3 core = glm::clamp(p, -inner, inner);
      Vec3 n(0.0f);
      n[axis] = sign;
      Vec3 out = p - core;
      if (radius > 0 && glm::length2(out) > 1e-12f) {
        n = glm::normalize(out);
        p = core + n * radius;
      }
      Vec2 uv((u / half[ua] + 1) * 0.5f, (v / half[va] + 1) * 0.5f);
      Vertex(center + p, n, uv);
    }
  uint32_t row = static_cast<uint32_t>(us.size());
  for (uint32_t j = 0; j + 1 < vs.size(); ++j)
    for (uint32_t i = 0; i + 1 < row; ++i) {
      uint32_t a = first + j * row + i, b = a + 1, c = b + row, d = a + row;
      Triangle(a, b, c);
      Triangle(a, c, d);
    }
}

void MeshBuilder::Box(Vec3 center, Vec3 size, float radius, int roundSteps) {
  Vec3 half = size * 0.5f;
  // A radius above the smallest half-extent would turn the inner box inside out: a side of 0.2
  // limits it to 0.1.
  radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {1.0f, -1.0f}) BoxFace(center, half, axis, sign, radius, std::max(1, roundSteps));
}

void MeshBuilder::Extrude(std::span<const Vec2> outline, float depth) {
  if (outline.size() < 3) return;
  Vec2 centroid(0.0f);
  for (Vec2 p : outline) centroid += p;
  centroid /= float(outline.size());
  float h = depth * 0.5f;
  std::size_t n = outline.size();
  for (float side : {1.0f, -1.0f}) {
    // Caps use the outline's own x and y as texture coordinates, so an outline reaching beyond
    // 0..1 also reaches beyond the texture rectangle.
    uint32_t c = Vertex(Vec3(centroid, side * h), Vec3(0, 0, side), centroid);
    uint32_t ring = static_cast<uint32_t>(vertices_.size());
    for (Vec2 p : outline) Vertex(Vec3(p, side * h), Vec3(0, 0, side), p);
    for (uint32_t i = 0; i < n; ++i) {
      uint32_t a = ring + i, b = ring + uint32_t((i + 1) % n);
      // Seen from behind, the outline runs clockwise, so the back cap reverses its corners.
      if (side > 0) Triangle(c, a, b);
      else Triangle(c, b, a);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 p = outline[i], q = outline[(i + 1) % n];
    Vec2 e = q - p;
    // The right-hand side of each edge is outside on a counter-clockwise outline: a bottom edge
    // along +x gets a normal pointing down.
    Vec3 normal = glm::length2(e) > 1e-12f ? glm::normalize(Vec3(e.y, -e.x, 0)) : Vec3(0, 1, 0);
    uint32_t a = Vertex(Vec3(p, -h), normal, Vec2(0, 0));
    uint32_t b = Vertex(Vec3(q, -h), normal, Vec2(1, 0));
    uint32_t c = Vertex(Vec3(q, h), normal, Vec2(1, 1));
    uint32_t d = Vertex(Vec3(p, h), normal, Vec2(0, 1));
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
}

void MeshBuilder::Quad(Vec3 center, Vec3 right, Vec3 up) {
  // The order up, right gives -z for right = +x and up = +y, which faces a viewer looking along
  // +z. The two must not be parallel.
  Vec3 n = glm::normalize(glm::cross(up, right));
  uint32_t a = Vertex(center - right - up, n, Vec2(0, 0));
  uint32_t b = Vertex(center + right - up, n, Vec2(1, 0));
  uint32_t c = Vertex(center + right + up, n, Vec2(1, 1));
  uint32_t d = Vertex(center - right + up, n, Vec2(0, 1));
  Triangle(a, c, b);
  Triangle(a, d, c);
}

std::unique_ptr<Mesh> MeshBuilder::Build(std::string name) {
  auto mesh = Mesh::Create(std::move(name));
  if (submeshes_.empty()) submeshes_.push_back(SubMesh{0, 0});
  submeshes_.back().indexCount = static_cast<uint32_t>(indices_.size()) - submeshes_.back().firstIndex;
  mesh->vertices = std::move(vertices_);
  mesh->indices = std::move(indices_);
  mesh->submeshes = std::move(submeshes_);
  if (!mesh->vertices.empty()) {
    // Starts from a real vertex, not zero, so the bounds don't stretch to the origin. An empty
    // mesh skips this.
    mesh->boundsMin = mesh->boundsMax = mesh->vertices[0].position;
    for (const MeshVertex& v : mesh->vertices) {
      mesh->boundsMin = glm::min(mesh->boundsMin, v.position);
      mesh->boundsMax = glm::max(mesh->boundsMax, v.position);
    }
  }
  *this = MeshBuilder();
  return mesh;
}

}  // namespace ch
