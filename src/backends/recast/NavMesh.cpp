/*
 * Answers point and path queries from the active navigation's mesh; without a navigation or a
 * loaded mesh they give no point and no path.
 */
#include "backends/recast/RecastNavigation.h"
#include "platform/navigation.h"

namespace ch {

namespace {
LoadedNavMesh* CurrentMesh() {
  RecastNavigation* navigation = RecastNavigation::Active();
  return navigation && navigation->mesh().loaded() ? &navigation->mesh() : nullptr;
}
}  // namespace

bool NavMesh::available() { return CurrentMesh() != nullptr; }

std::optional<Vec3> NavMesh::NearestPoint(Vec3 point) {
  LoadedNavMesh* mesh = CurrentMesh();
  if (!mesh) return std::nullopt;
  std::optional<MeshPoint> nearest = mesh->Nearest(point);
  if (!nearest) return std::nullopt;
  return nearest->position;
}

bool NavMesh::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
  // Cleared here as well, because without a mesh the inner FindPath is not reached.
  corners.clear();
  LoadedNavMesh* mesh = CurrentMesh();
  return mesh && mesh->FindPath(from, to, corners);
}

float NavMesh::PathLength(const std::vector<Vec3>& corners) {
  float length = 0.0f;
  // Starting at 1 makes the length 0 for an empty list or a single corner.
  for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

}  // namespace ch
