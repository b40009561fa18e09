#pragma once
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "backends/recast/NavMeshBuilder.h"
#include "platform/math.h"

namespace ch {

struct MeshPoint {
  dtPolyRef ref = 0;
  Vec3 position{0.0f};
};

// The current scene's Detour mesh with its query object, the walk filter shared with the crowd
// (closed gates excluded) and the polygons of each gate.
class LoadedNavMesh {
 public:
  LoadedNavMesh();
  ~LoadedNavMesh();
  LoadedNavMesh(const LoadedNavMesh&) = delete;
  LoadedNavMesh& operator=(const LoadedNavMesh&) = delete;

  // Takes the tile data; false (logged) when Detour refuses it.
  bool Load(NavMeshData data, int gateCount);
  void Unload();
  bool loaded() const { return mesh_ != nullptr; }
  dtNavMesh* mesh() const { return mesh_.get(); }
  const dtQueryFilter& filter() const { return filter_; }
  int polyCount() const;
  int gatePolyCount(int gate) const { return static_cast<int>(gatePolys_[gate].size()); }

  // The walkable point nearest `point`, searching ever wider around it; none when nothing is near.
  std::optional<MeshPoint> Nearest(Vec3 point);
  bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);
  void SetGateOpen(int gate, bool open);

 private:
  struct FreeMesh {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
  };
  static constexpr int kMaxPathPolys = 256;
  static constexpr int kMaxCorners = 128;

  void CollectGatePolys(int gateCount);

  std::unique_ptr<dtNavMesh, FreeMesh> mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
  std::vector<std::vector<dtPolyRef>> gatePolys_;
  std::array<dtPolyRef, kMaxPathPolys> pathPolys_{};
  std::array<float, kMaxCorners * 3> cornerVerts_{};
};

}  // namespace ch
