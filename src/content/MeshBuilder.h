#pragma once
// Builds meshes from simple solids: lathed profiles, rounded boxes, extruded outlines. Every
// solid goes through the current transform and takes the current colour. Triangles wind so that
// the cross product of their first two edges points out of the solid.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/rendering.h"

namespace ch {

class MeshBuilder {
 public:
  // The rotation that turns `from` onto `to` (both non-zero).
  static Quat FromTo(Vec3 from, Vec3 to);

  // Colour of what follows; `tinted` parts are multiplied by the material's colour.
  void SetColor(Color c, bool tinted = false);
  // The transform of what follows, inside the root transform (which places the whole mesh).
  void SetTransform(const Mat4& m);
  const Mat4& transform() const { return local_; }
  void SetRoot(const Mat4& m);
  // Texture coordinates of what follows are squeezed into this rectangle (u0, v0, u1, v1).
  void SetUvRect(Vec4 rect) { uvRect_ = rect; }
  // Starts the next submesh (drawn by the renderer's next material).
  void NextSubmesh();

  // A profile of (radius, height) points turned about the y axis. Repeat a point for a sharp
  // crease. The surface faces the side that lies to the right of the profile's direction, so a
  // profile going up faces outwards and one going inwards along the top faces up. A partial turn
  // covers `arcLength` turns from `arcStart` (0 starts at -z, 0.5 is +z, the front).
  void Lathe(std::span<const Vec2> profile, int slices, float arcStart = 0.0f, float arcLength = 1.0f);
  void Sphere(Vec3 center, Vec3 radii, int slices = 20, int stacks = 12);
  void Cylinder(Vec3 baseCenter, float radius, float height, int slices = 20);
  void Cone(Vec3 baseCenter, float radius, float height, int slices = 16);
  void Torus(Vec3 center, float ringRadius, float tubeRadius, int slices = 24, int sides = 10);
  // A box with edges rounded by `radius` (0: sharp edges and flat faces).
  void Box(Vec3 center, Vec3 size, float radius = 0.0f, int roundSteps = 3);
  // A counter-clockwise outline in the xy plane (star-shaped about its centroid), given a depth
  // along z and centred on z = 0.
  void Extrude(std::span<const Vec2> outline, float depth);
  // A flat one-sided rectangle spanned by the half-extents `right` and `up`, seen from the side
  // where `right` points to the viewer's right and `up` upwards (the world is left-handed: a
  // viewer looking along +z sees a quad with right +x and up +y).
  void Quad(Vec3 center, Vec3 right, Vec3 up);

  std::unique_ptr<Mesh> Build(std::string name);

 private:
  uint32_t Vertex(Vec3 p, Vec3 n, Vec2 uv);
  void Triangle(uint32_t a, uint32_t b, uint32_t c);
  void BoxFace(Vec3 center, Vec3 half, int axis, float sign, float radius, int roundSteps);
  static Vec2 ProfileNormal(std::span<const Vec2> profile, std::size_t i);

  std::vector<MeshVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<SubMesh> submeshes_;
  Mat4 root_{1.0f};
  Mat4 local_{1.0f};
  Mat4 transform_{1.0f};
  glm::mat3 normalTransform_{1.0f};
  bool mirrored_ = false;
  MeshVertex paint_;
  Vec4 uvRect_{0, 0, 1, 1};
};

}  // namespace ch
