#pragma once
// Which build of the navigation-mesh builder this is: a hash over its sources, the Recast and
// Detour libraries and the compiler, written by the build (cmake/BuildId.cmake), so a mesh kept
// by another build is not used.

namespace ch {

class NavBuildId {
 public:
  static const char* Get();
};

}  // namespace ch
