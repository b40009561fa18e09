#pragma once
// Every procedural mesh, made once and kept in the asset store under its name (and the few
// other names scenes know it by). A renderer whose mesh is not among them gets an empty Mesh
// from the store; the drawing shows a small box for it.
#include <string_view>

#include "platform/rendering.h"

namespace ch {

class MeshLibrary {
 public:
  static void Build();
  static Mesh* Find(std::string_view name) { return AssetStore::Get().Find<Mesh>(name); }
  // How many meshes Build made (aliases included).
  static int count();

 private:
  static void Add(std::unique_ptr<Mesh> mesh);
  static void Alias(std::string_view name, std::string_view alias);
};

}  // namespace ch
