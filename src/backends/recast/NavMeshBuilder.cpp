/*
 * Turns boxes into Detour tile data in a fixed chain: bounds and grid settings, a heightfield of
 * the floor tops, a compact field with obstacles and gates marked, then regions, contours,
 * polygons and the serialized tile. A failing Recast step makes its stage return null pointers,
 * which Build logs and turns into empty bytes. Recast objects sit in smart pointers, so the early
 * returns free them. Last, vertex heights are corrected inside the serialized tile.
 */
#include "backends/recast/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "platform/scene/Log.h"

namespace ch {

void NavMeshData::Free::operator()(unsigned char* data) const { dtFree(data); }

namespace {

struct FreeRecast {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, FreeRecast>;

constexpr int kVertsPerPoly = 6;
// Corners of a NavBox are numbered by bits: 1 = max x, 2 = max y, 4 = max z.
constexpr int kTopFace[4] = {2, 3, 7, 6};

struct Bounds {
  float min[3];
  float max[3];
};

Bounds FloorBounds(const std::vector<NavBox>& floors, const NavBuildSettings& s) {
  // The limits start inverted so that the first corner replaces them all. Without floors they
  // would stay infinite, which is why Build returns before this when there are none.
  Bounds b{{INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}};
  for (const NavBox& box : floors)
    for (const Vec3& c : box)
      for (int axis = 0; axis < 3; ++axis) {
        b.min[axis] = std::min(b.min[axis], c[axis]);
        b.max[axis] = std::max(b.max[axis], c[axis]);
      }
  // Room above the highest floor for the agent, and one cell of margin below the lowest.
  b.max[1] += s.agentHeight;
  b.min[1] -= s.cellHeight;
  return b;
}

// Footprint of a box on the xz plane: the convex hull of its corners (counter-clockwise), with y
// set to `y`, as the flat vertex list rcMarkConvexPolyArea expects.
std::vector<float> Footprint(const NavBox& box, float y) {
  std::array<Vec2, 8> pts;
  for (int i = 0; i < 8; ++i) pts[i] = Vec2(box[i].x, box[i].z);
  // The hull is built by a monotone chain, which needs the points ordered by x and then by z (held
  // in y here).
  std::sort(pts.begin(), pts.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Positive for a left turn: (0,0), (1,0), (1,1) gives 1. Popping on zero too drops points in
  // line and duplicates, and an upright box has each footprint corner twice.
  auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::array<Vec2, 16> hull;
  int k = 0;
  for (int i = 0; i < 8; ++i) {  // lower chain
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // Point 7 already ends the lower chain, so this one starts at 6. The bound `lower` keeps it from
  // popping points of the lower chain.
  for (int i = 6, lower = k + 1; i >= 0; --i) {  // upper chain
    while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  std::vector<float> verts;
  // The upper chain ends on the starting point again, so the last entry is left out. An upright
  // box ends with k = 5 and gives 4 vertices.
  for (int i = 0; i < k - 1; ++i) verts.insert(verts.end(), {hull[i].x, y, hull[i].y});
  return verts;
}

std::pair<float, float> HeightRange(const NavBox& box) {
  auto [lo, hi] = std::minmax_element(box.begin(), box.end(), [](Vec3 a, Vec3 b) { return a.y < b.y; });
  return {lo->y, hi->y};
}

// Marks the floor spans under a box (from an agent height below it to its top) with `area`.
void MarkBox(rcContext& ctx, const NavBox& box, unsigned char area, const NavBuildSettings& s,
             rcCompactHeightfield& chf) {
  auto [low, high] = HeightRange(box);
  std::vector<float> verts = Footprint(box, low);
  // At least three vertices of three floats are needed; a box whose footprint is a line keeps two
  // vertices, 6 floats.
  if (verts.size() < 9) return;  // a box with no footprint cuts nothing
  // Starting an agent height below the box also marks floor beneath one that hangs too low to walk
  // under. With a height of 1, a box from y 0.5 to 2 marks spans from -0.5 to 2.
  rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(verts.size() / 3), low - s.agentHeight, high, area, chf);
}

rcConfig MakeConfig(const Bounds& b, const NavBuildSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  rcVcopy(cfg.bmin, b.min);
  rcVcopy(cfg.bmax, b.max);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  cfg.walkableSlopeAngle = 45.0f;
  // Converted to cells so that rounding never favours the agent: height and radius go up, climb
  // goes down. With the default settings a radius of 0.3 over cells of 0.2 is 1.5, which becomes 2
  // cells.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  // Region areas count cells, not world units: at a cell size of 0.2, 64 cells cover 2.56 square
  // units.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.detailSampleDist = 6.0f * s.cellSize;
  cfg.detailSampleMaxError = s.cellHeight;
  return cfg;
}

bool RasterizeFloors(rcContext& ctx, const NavBuildInput& input, rcHeightfield& hf) {
  std::vector<float> verts;
  std::vector<int> tris;
  for (const NavBox& box : input.floors) {
    // Indices are offset by the vertices already added: the second box has base 4 and gives
    // triangles 4, 5, 6 and 4, 6, 7.
    int base = static_cast<int>(verts.size() / 3);
    for (int corner : kTopFace) verts.insert(verts.end(), {box[corner].x, box[corner].y, box[corner].z});
    tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  std::vector<unsigned char> areas(tris.size() / 3, RC_WALKABLE_AREA);
  return rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(), areas.data(),
                              static_cast<int>(areas.size()), hf);
}

// Heightfield with floors, obstacles cut out and eroded by the agent radius, gates marked.
RecastPtr<rcCompactHeightfield> BuildWalkableField(rcContext& ctx, const NavBuildInput& input, const rcConfig& cfg,
                                                   const NavBuildSettings& s) {
  RecastPtr<rcHeightfield> hf(rcAllocHeightfield());
  if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return {};
  if (!RasterizeFloors(ctx, input, *hf)) return {};
  // The filters settle which spans are walkable, judging steps, ledges and headroom. They have to
  // run before the compact field is built, since that keeps only spans still marked walkable.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

  RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) return {};
  // Cut cells count as an edge for the erosion that follows, which keeps the agent's centre a
  // radius away from obstacles.
  for (const NavBox& box : input.obstacles) MarkBox(ctx, box, RC_NULL_AREA, s, *chf);
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
  // Marking skips cells that are already unwalkable, so a gate box reaching into a wall does not
  // reopen it. Where gates overlap, the later one takes the cells. The last index, 61, gets area
  // 62, just below plain floor.
  for (std::size_t i = 0; i < input.gates.size() && i < kMaxGates; ++i)
    MarkBox(ctx, input.gates[i], static_cast<unsigned char>(kFirstGateArea + i), s, *chf);
  return chf;
}

// Both pointers are set or both are null, so a caller needs to test only one.
struct PolyMeshes {
  RecastPtr<rcPolyMesh> mesh;
  RecastPtr<rcPolyMeshDetail> detail;
};

PolyMeshes BuildPolygons(rcContext& ctx, rcCompactHeightfield& chf, const rcConfig& cfg) {
  // The regions are grown over the distance field, so it has to exist first.
  if (!rcBuildDistanceField(&ctx, chf)) return {};
  // A region does not span different area ids, which gives each gate polygons separate from the
  // floor around it.
  if (!rcBuildRegions(&ctx, chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return {};
  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return {};
  PolyMeshes out{RecastPtr<rcPolyMesh>(rcAllocPolyMesh()), RecastPtr<rcPolyMeshDetail>(rcAllocPolyMeshDetail())};
  if (!out.mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *out.mesh)) return {};
  if (!out.detail ||
      !rcBuildPolyMeshDetail(&ctx, *out.mesh, chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *out.detail))
    return {};
  return out;
}

NavMeshData ToDetour(const PolyMeshes& polys, const rcConfig& cfg, const NavBuildSettings& s) {
  rcPolyMesh& mesh = *polys.mesh;
  // Recast leaves the flags at 0, and a query filter that includes kWalkFlag would reject such
  // polygons.
  for (int i = 0; i < mesh.npolys; ++i) mesh.flags[i] = kWalkFlag;
  // The parameters only borrow the Recast arrays; dtCreateNavMeshData copies them into its own
  // buffer, so the meshes can be freed afterwards.
  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyAreas = mesh.areas;
  params.polyFlags = mesh.flags;
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.detailMeshes = polys.detail->meshes;
  params.detailVerts = polys.detail->verts;
  params.detailVertsCount = polys.detail->nverts;
  params.detailTris = polys.detail->tris;
  params.detailTriCount = polys.detail->ntris;
  // These three are in world units, unlike their counterparts in cfg, which are in cells.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  rcVcopy(params.bmin, mesh.bmin);
  rcVcopy(params.bmax, mesh.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* bytes = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &bytes, &size)) return {};
  return NavMeshData{std::unique_ptr<unsigned char, NavMeshData::Free>(bytes), size, mesh.npolys};
}

// Heights of the floors whose top face is level.
std::vector<float> LevelFloorTops(const std::vector<NavBox>& floors) {
  std::vector<float> tops;
  for (const NavBox& box : floors) {
    float y = box[kTopFace[0]].y;
    // A sloped top has no single height to snap to, so it adds none.
    bool level = std::all_of(std::begin(kTopFace), std::end(kTopFace),
                             [&](int corner) { return std::abs(box[corner].y - y) < 1e-4f; });
    if (level) tops.push_back(y);
  }
  return tops;
}

void SnapHeights(float* verts, int count, const std::vector<float>& tops, float tolerance) {
  for (int i = 0; i < count; ++i) {
    float& y = verts[i * 3 + 1];
    float best = y;
    for (float top : tops)
      if (top <= y + 1e-4f && y - top <= tolerance && (best == y || top > best)) best = top;
    y = best;
  }
}

// Recast keeps heights in whole cells, up to a cell or two above the true floor. Level floors are
// put back at their exact height, so agents stand on the drawn floor and meet spots placed on it.
// The offsets follow Detour's tile layout (header, vertices, polygons, links, detail meshes, ...).
void SnapToFloorTops(NavMeshData& data, const std::vector<float>& tops, float cellHeight) {
  unsigned char* bytes = data.bytes.get();
  const auto* header = reinterpret_cast<const dtMeshHeader*>(bytes);
  const int headerSize = dtAlign4(sizeof(dtMeshHeader));
  const int vertsSize = dtAlign4(sizeof(float) * 3 * header->vertCount);
  const int polysSize = dtAlign4(sizeof(dtPoly) * header->polyCount);
  // The tile reserves room for maxLinkCount links, so the whole block counts towards the offset.
  const int linksSize = dtAlign4(sizeof(dtLink) * header->maxLinkCount);
  const int detailMeshesSize = dtAlign4(sizeof(dtPolyDetail) * header->detailMeshCount);
  const float tolerance = 2.0f * cellHeight + 1e-4f;
  SnapHeights(reinterpret_cast<float*>(bytes + headerSize), header->vertCount, tops, tolerance);
  // Detail triangles mix polygon vertices with these extra ones, so both arrays need the same
  // correction or the surface would tilt between them.
  SnapHeights(reinterpret_cast<float*>(bytes + headerSize + vertsSize + polysSize + linksSize + detailMeshesSize),
              header->detailVertCount, tops, tolerance);
}

}  // namespace

NavMeshData NavMeshBuilder::Build(const NavBuildInput& input, const NavBuildSettings& settings) {
  if (input.floors.empty()) return {};
  // False turns off Recast's own logging and timers; failures are reported through Log below.
  rcContext ctx(false);
  rcConfig cfg = MakeConfig(FloorBounds(input.floors, settings), settings);
  RecastPtr<rcCompactHeightfield> chf = BuildWalkableField(ctx, input, cfg, settings);
  if (!chf) {
    Log::Error("navigation: could not build the walkable heightfield (", cfg.width, " x ", cfg.height, " cells)");
    return {};
  }
  PolyMeshes polys = BuildPolygons(ctx, *chf, cfg);
  if (!polys.mesh) {
    Log::Error("navigation: could not turn the walkable floor into polygons");
    return {};
  }
  // dtCreateNavMeshData refuses a mesh without polygons, so returning here keeps a scene with
  // nothing walkable from being logged as a failure.
  if (polys.mesh->npolys == 0) return {};
  NavMeshData data = ToDetour(polys, cfg, settings);
  if (!data.bytes) {
    Log::Error("navigation: could not create the navigation mesh data");
    return data;
  }
  // Done before the data is handed out, so a cached copy already holds the corrected heights.
  SnapToFloorTops(data, LevelFloorTops(input.floors), cfg.ch);
  return data;
}

}  // namespace ch
