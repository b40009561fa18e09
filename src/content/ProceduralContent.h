#pragma once
// Makes all the procedural content once, at start, before the first scene loads: meshes, skin
// textures, materials, the UI's sprites, the item atlases and the sounds, all kept in the asset
// store by name. The pictures and sounds, the slow part, are kept in a content cache between
// starts, keyed by the catalogues they show and the build that made them.
#include <string>

namespace ch {

class ProceduralContent {
 public:
  // `contentDir` holds the catalogues the item atlases list; `cacheDir` keeps the content
  // between starts (empty: made afresh every time, nothing written). Returns the milliseconds it
  // took. A cache that was missing, stale or damaged is written again before this returns.
  static double Build(const std::string& contentDir, const std::string& cacheDir = "");
  // How many times this process painted the pictures and synthesised the sounds afresh.
  static int paintings();
};

}  // namespace ch
