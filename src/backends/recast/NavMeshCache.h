#pragma once
// Built navigation meshes kept in the cache folder, one file for each set of inputs (a level's
// floors, obstacles and gates with the build settings): a level's mesh is built on its first
// load and read back on every later one, in this run or the next. What is read back is the
// very tile data the builder made, so agents walk exactly as on a mesh built afresh.
#include <cstdint>
#include <string>

#include "backends/recast/NavMeshBuilder.h"

namespace ch {

class NavMeshCache {
 public:
  // `folder` empty: every mesh is built afresh and nothing is written.
  explicit NavMeshCache(std::string folder = "") : folder_(std::move(folder)) {}

  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  // The tile data for these inputs, read back when kept, else built (and kept when it could be).
  NavMeshData Get(const NavBuildInput& input, const NavBuildSettings& settings) const;
  // How many meshes this process built rather than read back.
  static int builds();

 private:
  static uint64_t InputHash(const NavBuildInput& input, const NavBuildSettings& settings);
  // The inputs with this build of the builder and Detour's data version.
  static uint64_t Key(uint64_t inputHash);

  std::string folder_;
};

}  // namespace ch
