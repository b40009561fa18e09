#pragma once
// Builds navigation-mesh tile data with Recast from boxes: floor tops are rasterised as walkable
// triangles, obstacle footprints are cut out before the agent-radius erosion, and each gate's
// footprint gets an area id of its own so its polygons can be found and switched later.
#include <array>
#include <memory>
#include <vector>

#include "platform/math.h"

namespace ch {

using NavBox = std::array<Vec3, 8>;  // world-space corners

struct NavBuildInput {
  std::vector<NavBox> floors;
  std::vector<NavBox> obstacles;
  std::vector<NavBox> gates;
};

struct NavBuildSettings {
  float cellSize = 0.2f;
  float cellHeight = 0.1f;
  float agentRadius = 0.3f;
  float agentHeight = 1.0f;
  float agentClimb = 0.3f;
};

// Area ids of the built polygons: gate i has kFirstGateArea + i, plain floor kFloorArea; gates
// past kMaxGates are left out.
inline constexpr unsigned char kFirstGateArea = 1;
inline constexpr unsigned char kFloorArea = 63;
inline constexpr int kMaxGates = kFloorArea - kFirstGateArea;
// Polygon flags: every polygon can be walked unless it also carries kClosedFlag.
inline constexpr unsigned short kWalkFlag = 1;
inline constexpr unsigned short kClosedFlag = 2;

// Tile data in Detour's allocator; a dtNavMesh that takes it frees it.
struct NavMeshData {
  struct Free {
    void operator()(unsigned char* data) const;
  };
  std::unique_ptr<unsigned char, Free> bytes;
  int size = 0;
  int polyCount = 0;
};

class NavMeshBuilder {
 public:
  // The tile data, or empty bytes when nothing is walkable or a Recast step fails (logged).
  static NavMeshData Build(const NavBuildInput& input, const NavBuildSettings& settings);
};

}  // namespace ch
