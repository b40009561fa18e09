#pragma once
// Makes all the procedural content once, at start, before the first scene loads: meshes, skin
// textures, materials, the UI's sprites, the item atlases and the sounds, all kept in the asset
// store by name.
#include <string>

namespace ch {

class ProceduralContent {
 public:
  // `contentDir` holds the catalogues the item atlases list. Returns the milliseconds it took.
  static double Build(const std::string& contentDir);
};

}  // namespace ch
