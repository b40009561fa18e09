/*
 * Keeps one vertex array with its buffers per mesh, keyed by the mesh's address, and one instance
 * buffer shared by all of them. A frame's instances go up through UploadInstances first; Draw then
 * selects a range of that stream by re-aiming the instance attributes. Construction, use and
 * destruction all need the GL context to be current.
 */
#include "backends/gl/GlMeshes.h"

#include <cstddef>

namespace ch {

namespace {
constexpr GLuint kModelAttribute = 4;  // four columns: 4 to 7
constexpr GLuint kColorAttribute = 8;
}  // namespace

GlMeshes::GlMeshes() { glGenBuffers(1, &instances_); }

GlMeshes::~GlMeshes() {
  for (auto& [mesh, gpu] : meshes_) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertices);
    glDeleteBuffers(1, &gpu.indices);
  }
  glDeleteBuffers(1, &instances_);
}

const GlMeshes::Gpu& GlMeshes::Get(const Mesh& mesh) {
  auto it = meshes_.find(&mesh);
  if (it == meshes_.end()) it = meshes_.emplace(&mesh, Upload(mesh)).first;
  return it->second;
}

GlMeshes::Gpu GlMeshes::Upload(const Mesh& mesh) {
  Gpu gpu;
  gpu.submeshes = mesh.submeshes;
  glGenVertexArrays(1, &gpu.vertexArray);
  glBindVertexArray(gpu.vertexArray);
  glGenBuffers(1, &gpu.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(MeshVertex)), mesh.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &gpu.indices);
  // The vertex array records this index buffer binding, so it has to be bound before this call.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)), mesh.indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glEnableVertexAttribArray(3);
  // Four normalised bytes starting at r: 255 reaches the shader as 1.0.
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, r)));
  // Locations 4 to 8, the four matrix columns and the colour, advance once per instance. Their
  // pointers are left to Draw, because they depend on the first instance.
  for (GLuint i = 0; i < 5; ++i) {
    glEnableVertexAttribArray(kModelAttribute + i);
    glVertexAttribDivisor(kModelAttribute + i, 1);
  }
  // Unbound so that a later index buffer binding cannot change this mesh's vertex array.
  glBindVertexArray(0);
  return gpu;
}

void GlMeshes::UploadInstances(const std::vector<GlInstance>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  std::size_t bytes = instances.size() * sizeof(GlInstance);
  if (instances.size() > instanceCapacity_) {
    // Doubling leaves headroom so that slowly growing scenes rarely reallocate: 300 instances
    // reserve 600, while 100 reserve the minimum of 256.
    instanceCapacity_ = std::max<std::size_t>(instances.size() * 2, 256);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_ * sizeof(GlInstance)), nullptr, GL_STREAM_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), instances.data());
}

void GlMeshes::Draw(const Gpu& gpu, std::size_t submesh, std::size_t first, std::size_t count) {
  if (submesh >= gpu.submeshes.size() || gpu.submeshes[submesh].indexCount == 0 || count == 0) return;
  glBindVertexArray(gpu.vertexArray);
  // glVertexAttribPointer captures the buffer bound at the time of the call, so the stream must be
  // bound before the pointers are set.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  const GLsizei stride = sizeof(GlInstance);
  // The starting instance is expressed as a byte offset in the pointers. With 80-byte instances,
  // first = 10 gives a base of 800, and matrix column 2 starts at 832.
  std::size_t base = first * sizeof(GlInstance);
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + column * sizeof(Vec4)));
  glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(GlInstance, color)));
  const SubMesh& s = gpu.submeshes[submesh];
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(s.indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(std::size_t(s.firstIndex) * sizeof(uint32_t)), GLsizei(count));
}

}  // namespace ch
