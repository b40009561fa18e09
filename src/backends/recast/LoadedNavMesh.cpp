/*
 * Owns one single-tile Detour mesh and answers nearest-point and path queries on it. A successful
 * Load has to come before polyCount and SetGateOpen, which use the mesh unchecked; Nearest checks
 * for it, and FindPath gets the same check through Nearest. A gate is switched by rewriting the
 * flags of its polygons, which the shared filter then accepts or rejects, so the mesh is not
 * rebuilt.
 */
#include "backends/recast/LoadedNavMesh.h"

#include <DetourCommon.h>

#include "platform/scene/Log.h"

namespace ch {

namespace {

constexpr int kQueryNodes = 2048;
// Half extents of the nearest-point searches, tried in turn: close first, then the whole map.
constexpr std::array<Vec3, 4> kSearchExtents = {Vec3(0.5f, 1.5f, 0.5f), Vec3(2, 3, 2), Vec3(8, 6, 8), Vec3(64, 16, 64)};

Vec3 ToVec(const float* v) { return Vec3(v[0], v[1], v[2]); }

}  // namespace

LoadedNavMesh::LoadedNavMesh() {
  filter_.setIncludeFlags(kWalkFlag);
  filter_.setExcludeFlags(kClosedFlag);
}

LoadedNavMesh::~LoadedNavMesh() = default;

bool LoadedNavMesh::Load(NavMeshData data, int gateCount) {
  Unload();
  std::unique_ptr<dtNavMesh, FreeMesh> mesh(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(data.bytes.get(), data.size, DT_TILE_FREE_DATA))) {
    Log::Error("navigation: Detour refused the built mesh (", data.size, " bytes)");
    return false;
  }
  data.bytes.release();  // the mesh frees it now
  // If this fails, the local mesh frees itself and the tile data it took, and mesh_ stays null, so
  // loaded() remains false.
  if (dtStatusFailed(query_.init(mesh.get(), kQueryNodes))) {
    Log::Error("navigation: could not set up the mesh query");
    return false;
  }
  mesh_ = std::move(mesh);
  CollectGatePolys(gateCount);
  return true;
}

void LoadedNavMesh::Unload() {
  gatePolys_.clear();
  mesh_.reset();
}

int LoadedNavMesh::polyCount() const {
  const dtNavMesh& mesh = *mesh_;
  return mesh.getTile(0)->header->polyCount;
}

void LoadedNavMesh::CollectGatePolys(int gateCount) {
  gatePolys_.assign(gateCount, {});
  const dtNavMesh& mesh = *mesh_;
  const dtMeshTile* tile = mesh.getTile(0);
  const dtPolyRef base = mesh.getPolyRefBase(tile);
  for (int i = 0; i < tile->header->polyCount; ++i) {
    // Area 3 gives gate 2. Plain floor has area 63 and gives 62, out of range while gateCount is
    // at most kMaxGates (62).
    int gate = tile->polys[i].getArea() - kFirstGateArea;
    if (gate >= 0 && gate < gateCount) gatePolys_[gate].push_back(base | static_cast<dtPolyRef>(i));
  }
}

std::optional<MeshPoint> LoadedNavMesh::Nearest(Vec3 point) {
  if (!mesh_) return std::nullopt;
  for (const Vec3& extents : kSearchExtents) {
    MeshPoint found;
    float nearest[3];
    query_.findNearestPoly(&point.x, &extents.x, &filter_, &found.ref, nearest);
    // A ref of 0 means no polygon the filter accepts lies in this box, so the next wider one is
    // tried.
    if (found.ref) {
      found.position = ToVec(nearest);
      return found;
    }
  }
  return std::nullopt;
}

bool LoadedNavMesh::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
  corners.clear();
  std::optional<MeshPoint> start = Nearest(from), end = Nearest(to);
  if (!start || !end) return false;
  int polyCount = 0;
  dtStatus status = query_.findPath(start->ref, end->ref, &start->position.x, &end->position.x, &filter_,
                                    pathPolys_.data(), &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) return false;
  Vec3 goal = end->position;
  // When the goal cannot be reached, Detour returns the way to the polygon nearest to it, and a
  // path longer than kMaxPathPolys is cut off. The goal then moves onto the last polygon found, so
  // the corners still end on the mesh.
  bool reached = pathPolys_[polyCount - 1] == end->ref;
  if (!reached) query_.closestPointOnPoly(pathPolys_[polyCount - 1], &end->position.x, &goal.x, nullptr);
  int cornerCount = 0;
  query_.findStraightPath(&start->position.x, &goal.x, pathPolys_.data(), polyCount, cornerVerts_.data(), nullptr,
                          nullptr, &cornerCount, kMaxCorners);
  for (int i = 0; i < cornerCount; ++i) corners.push_back(ToVec(&cornerVerts_[i * 3]));
  // False can therefore come with usable corners that stop short of the goal.
  return reached;
}

void LoadedNavMesh::SetGateOpen(int gate, bool open) {
  // A closed polygon carries both flags (1 | 2 = 3); the filter's exclude flag wins over its
  // include flag.
  for (dtPolyRef ref : gatePolys_[gate]) mesh_->setPolyFlags(ref, open ? kWalkFlag : kWalkFlag | kClosedFlag);
}

}  // namespace ch
