/*
 * Checks the cache that keeps navigation meshes in files: a mesh is built once for its input and
 * settings, read back byte for byte, and built again when its file is damaged or stale. The count
 * from builds() is shared by all caches, so tests compare it with a value taken just before. Each
 * lookup makes a new NavMeshCache, so nothing held in an earlier cache object can help it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "backends/recast/NavMeshCache.h"
#include "support/TempDir.h"

namespace ch {
namespace {

namespace fs = std::filesystem;

// The corners of an axis-aligned box.
NavBox Box(Vec3 center, Vec3 size) {
  NavBox box;
  // The three low bits of i choose the side on x, y and z: i = 5, binary 101, gives +x, -y, +z.
  for (int i = 0; i < 8; ++i)
    box[i] = center + Vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f) * size;
  return box;
}

// A floor with a wall across half of it and a gate in the gap.
NavBuildInput Room(float wallX = 0) {
  // The wall covers z from -6 to 2 and the gate from 2 to 6, the floor's edge. wallX moves both,
  // which makes a different input for the cache.
  return NavBuildInput{{Box(Vec3(0, -0.5f, 0), Vec3(12, 1, 12))},
                       {Box(Vec3(wallX, 0.6f, -2), Vec3(0.4f, 1.2f, 8))},
                       {Box(Vec3(wallX, 0.6f, 4), Vec3(0.4f, 1.2f, 4))}};
}

// Copies the bytes out, so that two meshes are compared by content and not by pointer.
std::vector<uint8_t> Bytes(const NavMeshData& data) { return {data.bytes.get(), data.bytes.get() + data.size}; }

std::vector<std::string> CacheFiles(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().string());
  return files;
}

class NavMeshCacheTest : public ::testing::Test {
 protected:
  // Nothing here makes this subfolder; the first lookup has to create it.
  std::string folder() const { return (dir_.path() / "crewhunt").string(); }
  NavMeshData Get(const NavBuildInput& input) const { return NavMeshCache(folder()).Get(input, {}); }
  // The mesh made afresh, with no cache.
  static std::vector<uint8_t> Built(const NavBuildInput& input) { return Bytes(NavMeshBuilder::Build(input, {})); }

  test::TempDir dir_;
};

TEST_F(NavMeshCacheTest, AMeshIsBuiltOnceAndReadBackAsBuilt) {
  const int before = NavMeshCache::builds();
  const std::vector<uint8_t> first = Bytes(Get(Room()));
  EXPECT_EQ(NavMeshCache::builds(), before + 1);
  ASSERT_FALSE(first.empty());
  const NavMeshData again = Get(Room());
  EXPECT_EQ(NavMeshCache::builds(), before + 1) << "the second load read the kept mesh";
  EXPECT_EQ(Bytes(again), first);
  // The polygon count is kept beside the bytes, so it has to survive the file as well.
  EXPECT_EQ(again.polyCount, NavMeshBuilder::Build(Room(), {}).polyCount);
  EXPECT_EQ(first, Built(Room()));
}

TEST_F(NavMeshCacheTest, OtherInputsOrSettingsBuildAMeshOfTheirOwn) {
  Get(Room());
  const int before = NavMeshCache::builds();
  EXPECT_EQ(Bytes(Get(Room(1.5f))), Built(Room(1.5f)));
  NavBuildSettings coarse;
  coarse.cellSize = 0.3f;
  NavMeshCache(folder()).Get(Room(), coarse);
  // The moved wall and the coarser cells are one build each. Built calls the builder directly, so
  // it neither raises this count nor leaves a file.
  EXPECT_EQ(NavMeshCache::builds(), before + 2);
  // One file each for the plain room, the moved one and the coarse one.
  EXPECT_EQ(CacheFiles(folder()).size(), 3u);
}

// A file of another build (its key differs) is stale; it is written over, not beside.
TEST_F(NavMeshCacheTest, ADamagedOrStaleFileIsBuiltAgainAndRewritten) {
  // Flipping bits with ^= changes the byte whatever its value was. The flip in the middle leaves
  // the length and the header as they were, so it can only be found by checking the content.
  const std::vector<std::pair<const char*, std::function<void(std::vector<uint8_t>&)>>> damages = {
      {"made by another build", [](std::vector<uint8_t>& b) { b[8] ^= 0x01; }},
      {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
      {"cut in half", [](std::vector<uint8_t>& b) { b.resize(b.size() / 2); }},
      {"wrong magic", [](std::vector<uint8_t>& b) { b[1] ^= 0xFF; }},
      {"a flipped byte in the tile", [](std::vector<uint8_t>& b) { b[b.size() / 2] ^= 0x40; }},
  };
  const std::vector<uint8_t> built = Bytes(Get(Room()));
  // The folder holds just the one mesh, so the first file is the right one; at() throws if none
  // was written.
  const std::string file = CacheFiles(folder()).at(0);
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> whole{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    // Each round starts from the good file, so the damages do not add up.
    std::vector<uint8_t> bytes = whole;
    damage(bytes);
    // trunc lets the empty and halved cases leave a shorter file. The stream is a temporary,
    // closed at the end of this statement, so the bytes are on file before the next lookup.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                  std::streamsize(bytes.size()));
    const int before = NavMeshCache::builds();
    EXPECT_EQ(Bytes(Get(Room())), built);
    EXPECT_EQ(NavMeshCache::builds(), before + 1);
    // A second lookup without a build shows that the rebuilt mesh was also stored again.
    Get(Room());
    EXPECT_EQ(NavMeshCache::builds(), before + 1) << "the file was written whole again";
    EXPECT_EQ(CacheFiles(folder()).size(), 1u);
  }
}

TEST_F(NavMeshCacheTest, AFolderThatCannotBeWrittenStillGivesTheMesh) {
  // With a plain file where the parent folder should be, the cache folder cannot be created,
  // whatever rights the test runs with.
  std::ofstream(dir_.File("plain")) << "not a folder";
  EXPECT_EQ(Bytes(NavMeshCache(dir_.File("plain") + "/crewhunt").Get(Room(), {})), Built(Room()));
  EXPECT_EQ(Bytes(NavMeshCache().Get(Room(), {})), Built(Room())) << "no folder: built every time";
}

}  // namespace
}  // namespace ch
