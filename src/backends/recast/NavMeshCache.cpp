/*
 * Returns the tile data for a set of inputs, from a cache file when one loads and from the builder
 * otherwise. The inputs' hash names the file, and a key mixing in the builder's id and Detour's
 * version decides whether its contents still apply. A payload's header is also checked before the
 * tile is accepted.
 */
#include "backends/recast/NavMeshCache.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include "backends/recast/NavBuildId.h"
#include "platform/CacheFile.h"

namespace ch {

namespace {

constexpr const char* kMagic = "CHNAVMSH";
int gBuilds = 0;

template <class T>
std::span<const uint8_t> BytesOf(const std::vector<T>& values) {
  return {reinterpret_cast<const uint8_t*>(values.data()), values.size() * sizeof(T)};
}

// The tile data in Detour's allocator, as dtNavMesh takes it; empty unless it is tile data of
// this Detour.
NavMeshData TileOf(std::span<const uint8_t> payload) {
  // Copied out rather than cast in place, since the payload need not be aligned for the header
  // type.
  dtMeshHeader header;
  if (payload.size() < sizeof header) return {};
  std::memcpy(&header, payload.data(), sizeof header);
  if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) return {};
  // Has to come from dtAlloc, because both NavMeshData::Free and the mesh that takes it release it
  // with dtFree.
  auto* bytes = static_cast<unsigned char*>(dtAlloc(int(payload.size()), DT_ALLOC_PERM));
  if (!bytes) return {};
  std::memcpy(bytes, payload.data(), payload.size());
  return NavMeshData{std::unique_ptr<unsigned char, NavMeshData::Free>(bytes), int(payload.size()), header.polyCount};
}

std::string FileName(uint64_t inputs) {
  char name[32];
  // The name takes 24 characters and a terminator, which fits the 32 bytes.
  std::snprintf(name, sizeof name, "nav-%016llx.bin", static_cast<unsigned long long>(inputs));
  return name;
}

}  // namespace

int NavMeshCache::builds() { return gBuilds; }

uint64_t NavMeshCache::InputHash(const NavBuildInput& input, const NavBuildSettings& settings) {
  // Hashes the raw bytes, which works because the settings are five floats without padding.
  // Padding bytes could give equal settings different hashes.
  uint64_t hash = CacheFile::Hash({reinterpret_cast<const uint8_t*>(&settings), sizeof settings});
  for (const std::vector<NavBox>* boxes : {&input.floors, &input.obstacles, &input.gates})
    hash = CacheFile::Hash(BytesOf(*boxes), hash);
  return hash;
}

uint64_t NavMeshCache::Key(uint64_t inputHash) {
  const std::string build = NavBuildId::Get();
  return CacheFile::Hash({reinterpret_cast<const uint8_t*>(build.data()), build.size()}, inputHash ^ DT_NAVMESH_VERSION);
}

NavMeshData NavMeshCache::Get(const NavBuildInput& input, const NavBuildSettings& settings) const {
  // Named by the inputs alone, so a later build finds its predecessor's file stale and writes
  // over it rather than beside it.
  const uint64_t inputs = folder_.empty() ? 0 : InputHash(input, settings);
  const CacheFile file(folder_, FileName(inputs), kMagic, Key(inputs));
  NavMeshData data;
  // A refused payload leaves data empty and returns false.
  const auto read = [&data](std::span<const uint8_t> payload) { return bool((data = TileOf(payload)).bytes); };
  if (file.Load(read) == CacheFile::Found::Payload) return data;
  data = NavMeshBuilder::Build(input, settings);
  // Counts attempts, so a build that gives no mesh is included.
  ++gBuilds;
  // Empty results are not stored, so such inputs are built again on the next call.
  if (data.bytes && file.enabled()) file.Store({data.bytes.get(), std::size_t(data.size)});
  return data;
}

}  // namespace ch
