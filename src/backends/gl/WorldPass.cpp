/*
 * Turns the enabled renderers into sorted instances and draws each run of equal keys with one
 * instanced call. Collect sets the eye and view planes, culls, adds items and shadows, sorts them
 * and copies their instances out in the same order; Submit then uploads the instances and walks
 * the runs. Submit relies on what Collect left in the members, so the two run as a pair, after
 * Init has built the programs. Mesh lookups and ranks last from frame to frame until SceneLeaving
 * drops them.
 */
#include "backends/gl/WorldPass.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "backends/gl/GlShaderSource.h"
#include "platform/physics.h"
#include "platform/rendering.h"

namespace ch {

namespace {
// The order instances are drawn in; equal keys share a draw. The floor goes last among the
// opaque things: most of it lies behind walls and characters, whose pixels then spare it the
// shading (the software rasteriser tests depth before shading). Meshes go by rank, not by
// address, so that where two surfaces meet (an open door panel in its wall) the same one wins
// in every run.
auto Order(const auto& i) {
  return std::make_tuple(i.transparent, i.layer, i.surface, i.meshRank, i.submesh, i.texture, i.mirrored);
}

// See-through things far to near, so they blend right; opaque ones by batch and then near to
// far, so that hidden pixels fail the depth test before they are shaded.
bool Before(const auto& a, const auto& b) {
  if (a.transparent != b.transparent) return !a.transparent;
  // Shadows all carry depth 0, so they tie here and fall through to the batch key, which lets them
  // share draws.
  if (a.transparent && a.layer == b.layer && a.depth != b.depth) return a.depth > b.depth;
  if (Order(a) != Order(b)) return Order(a) < Order(b);
  return a.depth < b.depth;
}
}  // namespace

WorldPass::WorldPass(GlMeshes& meshes, GlTextures& textures) : meshes_(meshes), textures_(textures) {}

bool WorldPass::Init(std::string& error) {
  for (int v = 0; v < kVariants; ++v)
    if (!programs_[v].Build(GlShaderSource::WorldVertex(), GlShaderSource::WorldFragment(), error,
                            GlShaderSource::WorldVariant(v == kTextured, v == kFloorGrid)))
      return false;
  return true;
}

GlProgram& WorldPass::ProgramFor(const Item& item) {
  // The texture decides before the surface does: a floor-grid surface gets its grid only when its
  // texture is the white one.
  if (item.texture != textures_.white()) return programs_[kTextured];
  return programs_[item.surface == MeshSurface::FloorGrid ? kFloorGrid : kPlain];
}

void WorldPass::SetFrameUniforms(GlProgram& program, const Mat4& viewProjection) {
  // glUniform calls write to the program in use, so this has to come first.
  program.Use();
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  Vec3 light = Shading::LightDirection();
  glUniform3f(program.Uniform("uLight"), light.x, light.y, light.z);
  glUniform3f(program.Uniform("uCamera"), eye_.x, eye_.y, eye_.z);
  glUniform3f(program.Uniform("uShading"), Shading::kAmbient, Shading::kDiffuse, Shading::kRim);
  glUniform1i(program.Uniform("uTexture"), 0);
}

// Both maps hold mesh addresses, so they are emptied together, and ranks start again from 0. The
// set of warned names stays, so a missing mesh is logged once, not once per scene.
void WorldPass::SceneLeaving() {
  byName_.clear();
  ranks_.clear();
}

// The size is read before the insertion, so the first mesh gets 0 and the next 1; a mesh already
// known keeps its rank.
uint32_t WorldPass::RankOf(const Mesh& mesh) { return ranks_.try_emplace(&mesh, uint32_t(ranks_.size())).first->second; }

const Mesh& WorldPass::MeshFor(const std::string& name, bool& standIn) {
  auto it = byName_.find(name);
  if (it == byName_.end()) {
    const Mesh* mesh = AssetStore::Get().Find<Mesh>(name);
    if (mesh->empty() && warned_.insert(name).second) Log::Warning("renderer mesh '", name, "' is not made; drawing a small box");
    it = byName_.emplace(name, mesh).first;
  }
  // Emptiness is tested on each call, not cached with the pointer, so a mesh that gets its
  // geometry later stops using the box.
  standIn = it->second->empty();
  return standIn ? *AssetStore::Get().Find<Mesh>("cube") : *it->second;
}

Mat4 WorldPass::WorldOf(const Transform& t) const {
  Mat4 local = glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
               glm::scale(Mat4(1.0f), t.localScale());
  // Multiplied on the right, the offset acts on the mesh before its own scale and rotation, and
  // children inherit it through the recursion below.
  if (t.motionOffset() != Mat4(1.0f)) local = local * t.motionOffset();
  return t.parent() ? WorldOf(*t.parent()) * local : local;
}

// Half the diagonal of the bounds times the longest axis scale, so it never comes out too small
// under uneven scaling. A unit cube scaled (2, 1, 1) gives 0.87 * 2 = 1.73.
float WorldPass::RadiusOf(const Mesh& mesh, const Mat4& world) {
  float scale = std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
  return glm::length(mesh.boundsMax - mesh.boundsMin) * 0.5f * scale;
}

bool WorldPass::Visible(const Mesh& mesh, const Mat4& world) const {
  Vec3 center = Vec3(world * Vec4((mesh.boundsMin + mesh.boundsMax) * 0.5f, 1.0f));
  float radius = RadiusOf(mesh, world);
  for (const Vec4& p : planes_)
    if (glm::dot(Vec3(p), center) + p.w < -radius) return false;
  return true;
}

// A body drifting without gravity (the ejected one in space) has no floor to cast on.
bool WorldPass::FloatsFree(const GameObject& object) {
  // The nearest body going up the parents decides; those above it are not asked.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (const auto* body = t->gameObject().GetComponent<Rigidbody>()) return !body->useGravity && !body->isKinematic;
  return false;
}

void WorldPass::Add(const Renderer& renderer, const Mesh& mesh, const Mat4& world) {
  const std::vector<Material*>& materials = renderer.sharedMaterials();
  bool mirrored = glm::determinant(glm::mat3(world)) < 0;
  // Without materials the first submesh is still drawn, in white. Three submeshes with two
  // materials draw two; one submesh with two materials draws one, and the second material then
  // only tints the skin.
  std::size_t count = std::min(mesh.submeshes.size(), std::max<std::size_t>(materials.size(), 1));
  // Measured to the object's origin, not its bounds, so all its submeshes share one depth.
  float depth = glm::length(Vec3(world[3]) - eye_);
  for (std::size_t s = 0; s < count; ++s) {
    const Material* m = s < materials.size() ? materials[s] : nullptr;
    Color c = m ? m->GetColor(Material::kColor) : Color::White();
    const Texture* texture = m ? m->GetTexture(Material::kMainTex) : nullptr;
    // A skin on the first material is painted over the second material's colour.
    if (texture && s == 0 && materials.size() > 1 && materials[1]) {
      Color base = materials[1]->GetColor(Material::kColor);
      c = Color{c.r * base.r, c.g * base.g, c.b * base.b, c.a};
    }
    c.a *= renderer.fade;
    // A surface set on the mesh wins; the material's counts only when the mesh is Plain.
    MeshSurface surface = mesh.surface != MeshSurface::Plain || !m ? mesh.surface : m->surface;
    bool transparent = c.a < 0.99f;
    items_.push_back(Item{transparent, kMainLayer, &mesh, RankOf(mesh), uint32_t(s), textures_.Get(texture), surface, mirrored,
                          depth, GlInstance{world, Vec4(c.r, c.g, c.b, c.a)}});
  }
}

void WorldPass::AddShadow(const Renderer& renderer, const Mesh& mesh, const Mat4& world) {
  if (!shadowMesh_ || FloatsFree(renderer.gameObject())) return;
  Vec3 origin(world[3]);
  Vec3 extent = (mesh.boundsMax - mesh.boundsMin) * 0.5f;
  float scale = std::max(glm::length(Vec3(world[0])), glm::length(Vec3(world[2])));
  // The wider half extent sets a square shadow: 0.5 by 0.25 at scale 1 gives 0.5 * 2.3 = 1.15. The
  // small lift below keeps it from lying in the same plane as a floor at the origin's height.
  float size = std::max(extent.x, extent.z) * scale * 2.3f;
  Mat4 model = glm::translate(Mat4(1.0f), origin + Vec3(0, 0.012f, 0)) * glm::scale(Mat4(1.0f), Vec3(size, 1, size));
  Color c = shadowMaterial_->GetColor(Material::kColor);
  items_.push_back(Item{true, kShadowLayer, shadowMesh_, RankOf(*shadowMesh_), 0,
                        textures_.Get(shadowMaterial_->GetTexture(Material::kMainTex)), MeshSurface::Plain, false, 0,
                        GlInstance{model, Vec4(c.r, c.g, c.b, c.a)}});
}

void WorldPass::Collect(const Camera& camera) {
  items_.clear();
  Mat4 viewProjection = camera.projection() * camera.view();
  // glm stores columns; after transposing, m[i] is row i of the matrix. A point is in view when -w
  // <= x, y, z <= w, which gives each plane as the last row plus or minus another.
  Mat4 m = glm::transpose(viewProjection);
  planes_[0] = m[3] + m[0];
  planes_[1] = m[3] - m[0];
  planes_[2] = m[3] + m[1];
  planes_[3] = m[3] - m[1];
  planes_[4] = m[3] + m[2];
  planes_[5] = m[3] - m[2];
  // With unit normals the plane test yields world distances, which Visible can compare with a
  // radius.
  for (Vec4& p : planes_) p /= glm::length(Vec3(p));
  eye_ = camera.transform().position();
  shadowMesh_ = AssetStore::Get().Find<Mesh>("blob_shadow");
  shadowMaterial_ = AssetStore::Get().Find<Material>("blob_shadow");
  if (shadowMesh_->empty()) shadowMesh_ = nullptr;
  for (const Renderer* renderer : Renderer::enabledRenderers()) {
    if (renderer->gameObject().destroyed()) continue;
    bool standIn = false;
    const Mesh& mesh = MeshFor(renderer->mesh, standIn);
    Mat4 world = WorldOf(renderer->transform());
    if (standIn) world = world * glm::translate(Mat4(1.0f), Vec3(0, 0.125f, 0)) * glm::scale(Mat4(1.0f), Vec3(0.25f));
    if (!Visible(mesh, world)) continue;
    Add(*renderer, mesh, world);
    if (mesh.castsBlobShadow) AddShadow(*renderer, mesh, world);
  }
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return Before(a, b); });
  // Instance i must belong to item i, because Submit passes item positions as the instance range
  // of a draw.
  instances_.clear();
  for (const Item& item : items_) instances_.push_back(item.instance);
}

// Depth is left out of the key. See-through items A, B, A from far to near still take three draws,
// as only neighbours are joined.
bool WorldPass::SameBatch(const Item& a, const Item& b) { return Order(a) == Order(b); }

int WorldPass::Submit(const Camera& camera) {
  meshes_.UploadInstances(instances_);
  Mat4 viewProjection = camera.projection() * camera.view();
  for (GlProgram& program : programs_) SetFrameUniforms(program, viewProjection);
  glActiveTexture(GL_TEXTURE0);
  int calls = 0;
  const GlProgram* bound = nullptr;
  for (std::size_t begin = 0; begin < items_.size();) {
    std::size_t end = begin + 1;
    while (end < items_.size() && SameBatch(items_[begin], items_[end])) ++end;
    const Item& item = items_[begin];
    GlProgram& program = ProgramFor(item);
    if (&program != bound) {
      program.Use();
      bound = &program;
    }
    // See-through things test depth but do not write it, so they cannot hide one another.
    glDepthMask(item.transparent ? GL_FALSE : GL_TRUE);
    if (item.transparent) glEnable(GL_BLEND);
    else glDisable(GL_BLEND);
    // A mirroring transform reverses the winding of the triangles, so the front face is swapped
    // with it.
    glFrontFace(item.mirrored ? GL_CCW : GL_CW);
    if (&program == &programs_[kTextured]) glUniform1i(program.Uniform("uDecal"), !item.transparent);
    glBindTexture(GL_TEXTURE_2D, item.texture);
    meshes_.Draw(meshes_.Get(*item.mesh), item.submesh, begin, end - begin);
    ++calls;
    begin = end;
  }
  // Put back for later passes; a depth mask left off would also stop glClear from clearing depth.
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CW);
  glEnable(GL_BLEND);
  return calls;
}

int WorldPass::Draw(const Camera& camera) {
  Collect(camera);
  return Submit(camera);
}

}  // namespace ch
