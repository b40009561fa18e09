#pragma once
// A triangle mesh made by the procedural content, kept in the asset store by name ("crew_body",
// "hat_3", ...). Renderers name meshes; a name nobody made gives an empty mesh.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace ch {

// Vertex colour: rgb is the part's own colour; `tint` (0 or 255) says whether the material's
// "_Color" multiplies it (a crew body) or leaves it alone (a bone, a knife blade, a hat band).
struct MeshVertex {
  Vec3 position{0.0f};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0.0f};
  uint8_t r = 255, g = 255, b = 255, tint = 255;
};

// A range of indices drawn with one material: a renderer's material i draws submesh i.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// How the drawing shades a surface beyond its colours.
enum class MeshSurface : uint8_t {
  Plain,
  FloorGrid,  // faint tile lines every world unit, so a stretched floor still reads as tiles
};

class Mesh : public Asset {
 public:
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<SubMesh> submeshes;
  Vec3 boundsMin{0.0f}, boundsMax{0.0f};
  MeshSurface surface = MeshSurface::Plain;
  // Characters get a soft round shadow on the floor under them.
  bool castsBlobShadow = false;

  bool empty() const { return indices.empty(); }
  static std::unique_ptr<Mesh> Create(std::string name);
};

}  // namespace ch
