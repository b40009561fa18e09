#pragma once
// Meshes on the GPU: each procedural mesh gets its vertex and index buffers and a vertex array
// on first use. The per-instance attributes (model matrix and colour) come from one shared
// stream that the caller points each draw at.
#include <epoxy/gl.h>

#include <unordered_map>
#include <vector>

#include "platform/rendering.h"

namespace ch {

// The data of one drawn instance, as the world shader reads it.
struct GlInstance {
  Mat4 model{1.0f};
  Vec4 color{1.0f};
};

class GlMeshes {
 public:
  struct Gpu {
    GLuint vertexArray = 0, vertices = 0, indices = 0;
    std::vector<SubMesh> submeshes;
  };

  GlMeshes();
  ~GlMeshes();
  GlMeshes(const GlMeshes&) = delete;
  GlMeshes& operator=(const GlMeshes&) = delete;

  const Gpu& Get(const Mesh& mesh);
  // Fills the instance stream for this frame.
  void UploadInstances(const std::vector<GlInstance>& instances);
  // Draws `count` instances from `first` of the stream with one submesh of a mesh.
  void Draw(const Gpu& gpu, std::size_t submesh, std::size_t first, std::size_t count);

 private:
  Gpu Upload(const Mesh& mesh);
  std::unordered_map<const Mesh*, Gpu> meshes_;
  GLuint instances_ = 0;
  std::size_t instanceCapacity_ = 0;
};

}  // namespace ch
