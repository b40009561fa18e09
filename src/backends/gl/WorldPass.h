#pragma once
// Draws every active renderer from the main camera in few calls: the frame's renderers become
// instances, sorted by what they are drawn with (mesh, submesh, texture, surface), and each
// run of equal ones is one instanced draw. Opaque things first, then the soft shadows under
// characters, then see-through things far to near. Renderers outside the view are skipped.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "backends/gl/GlMeshes.h"
#include "backends/gl/GlProgram.h"
#include "backends/gl/GlTextures.h"
#include "platform/rendering.h"

namespace ch {

class WorldPass {
 public:
  WorldPass(GlMeshes& meshes, GlTextures& textures);
  // Compiles the shader variants; false with the compiler's message.
  bool Init(std::string& error);

  // Draws the scene as `camera` sees it; returns the number of draw calls.
  int Draw(const Camera& camera);
  int instancesDrawn() const { return int(instances_.size()); }
  void SceneLeaving();

 private:
  struct Item {
    bool transparent;
    int layer;  // see-through things: shadows first
    const Mesh* mesh;
    uint32_t meshRank;
    uint32_t submesh;
    GLuint texture;
    MeshSurface surface;
    bool mirrored;
    float depth;
    GlInstance instance;
  };
  void Collect(const Camera& camera);
  void Add(const Renderer& renderer, const Mesh& mesh, const Mat4& world);
  void AddShadow(const Renderer& renderer, const Mesh& mesh, const Mat4& world);
  int Submit(const Camera& camera);
  const Mesh& MeshFor(const std::string& name, bool& stand_in);
  // Meshes in the order this scene first drew them.
  uint32_t RankOf(const Mesh& mesh);
  Mat4 WorldOf(const Transform& t) const;
  static float RadiusOf(const Mesh& mesh, const Mat4& world);
  bool Visible(const Mesh& mesh, const Mat4& world) const;
  static bool SameBatch(const Item& a, const Item& b);
  static bool FloatsFree(const GameObject& object);
  GlProgram& ProgramFor(const Item& item);
  void SetFrameUniforms(GlProgram& program, const Mat4& viewProjection);

  enum Layer { kShadowLayer, kMainLayer };
  enum Variant { kPlain, kTextured, kFloorGrid, kVariants };
  GlProgram programs_[kVariants];
  GlMeshes& meshes_;
  GlTextures& textures_;
  std::vector<Item> items_;
  std::vector<GlInstance> instances_;
  std::unordered_map<std::string, const Mesh*> byName_;
  std::unordered_map<const Mesh*, uint32_t> ranks_;
  std::unordered_set<std::string> warned_;
  Vec4 planes_[6];
  Vec3 eye_{0.0f};
  const Mesh* shadowMesh_ = nullptr;
  const Material* shadowMaterial_ = nullptr;
};

}  // namespace ch
