/*
 * Runs the content build over a private copy of the catalogues and a private cache folder, and
 * tells a cache hit from a rebuild by how far ProceduralContent::paintings() moves. The results
 * land in the process-wide AssetStore, so tests that compare two builds copy what they need into a
 * Snapshot and clear the store in between. The cache file is then outdated, opened under another
 * key or damaged to see which outcome follows. The last test goes below the cache file and hands
 * truncated bytes straight to ContentBlob.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "content/ContentBlob.h"
#include "content/ProceduralContent.h"
#include "platform/CacheFile.h"
#include "platform/audio.h"
#include "platform/rendering.h"
#include "support/TempDir.h"

namespace ch {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const std::string& path) {
  // Binary mode keeps line-end bytes untouched on platforms that translate them; the result is
  // compared byte for byte with an earlier read.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  // The old content is dropped first, so a shortened vector leaves a shorter file and not a new
  // head on an old tail.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// What the game sees of the content, enough to tell made from read back.
struct Snapshot {
  // Copies, not pointers into the store: the first snapshot has to outlive the Clear() that comes
  // before the second.
  std::vector<std::vector<unsigned char>> textures;
  std::vector<std::vector<float>> clips;
  std::vector<Vec4> uvs;
  bool operator==(const Snapshot&) const = default;
};

Snapshot TakeSnapshot() {
  Snapshot s;
  for (const char* name : {"atlas_ui", "atlas_hats", "atlas_pets_black", "atlas_skins", "3", "0", "blob_shadow"})
    s.textures.push_back(AssetStore::Get().Find<Texture>(name)->rgba);
  for (const char* name : {"kill", "step_1", "win"}) s.clips.push_back(AssetStore::Get().Find<AudioClip>(name)->samples);
  for (const char* name : {"button_green", "icon_coin", "star_full"})
    s.uvs.push_back(AssetStore::Get().Find<Sprite>(name)->uv);
  return s;
}

// A content folder of its own (only the catalogues are read by the content) and a cache folder.
class ContentCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(fs::path(CH_CONTENT_DIR) / "catalogue", content_.path() / "catalogue", fs::copy_options::recursive);
  }
  std::string contentDir() const { return content_.path().string(); }
  // Only the parent exists at the start of a test; Build has to create this subfolder before it
  // can write the file.
  std::string cacheDir() const { return (cache_.path() / "crewhunt").string(); }
  std::string cacheFile() const { return cacheDir() + "/content.bin"; }
  void Build() { ProceduralContent::Build(contentDir(), cacheDir()); }

  test::TempDir content_, cache_;
};

TEST_F(ContentCacheTest, AFirstStartWritesTheCacheAndTheNextPaintsNothing) {
  // The counter is static and runs on across the tests of one process, so only its difference from
  // here means anything.
  const int before = ProceduralContent::paintings();
  Build();
  EXPECT_EQ(ProceduralContent::paintings(), before + 1);
  ASSERT_TRUE(fs::exists(cacheFile()));
  const Snapshot made = TakeSnapshot();
  // Without this the second snapshot could be reading what the first build left in the store.
  AssetStore::Get().Clear();

  Build();
  EXPECT_EQ(ProceduralContent::paintings(), before + 1) << "the second start read the cache";
  EXPECT_TRUE(TakeSnapshot() == made) << "the content read back is the content made";
}

TEST_F(ContentCacheTest, AChangedCatalogueMakesTheContentAgain) {
  Build();
  const int before = ProceduralContent::paintings();
  // A trailing newline changes the file but not the items its JSON describes, so a rebuild here
  // means the cache follows the file itself.
  std::ofstream(content_.File("catalogue/hats.json"), std::ios::app) << "\n";
  Build();
  EXPECT_EQ(ProceduralContent::paintings(), before + 1);
  Build();
  EXPECT_EQ(ProceduralContent::paintings(), before + 1) << "the cache was written again for the new catalogue";
}

TEST_F(ContentCacheTest, AnotherKeyOrKindFindsTheFileStaleOrDamaged) {
  Build();
  // Takes any payload, so the outcomes below come from CacheFile's own checks and not from the
  // reader of the content.
  const auto accept = [](std::span<const uint8_t>) { return true; };
  EXPECT_EQ(CacheFile(cacheDir(), "content.bin", "CHCONTNT", 1).Load(accept), CacheFile::Found::Stale);
  // Both the kind and the key differ from what Build wrote, and the answer is Damaged: a wrong
  // kind outweighs a wrong key.
  EXPECT_EQ(CacheFile(cacheDir(), "content.bin", "CHNAVMSH", 1).Load(accept), CacheFile::Found::Damaged);
  EXPECT_EQ(CacheFile(cacheDir(), "other.bin", "CHCONTNT", 1).Load(accept), CacheFile::Found::Nothing);
}

// Each damage is found, the content made again and the file written whole again.
TEST_F(ContentCacheTest, ADamagedFileIsMadeAgainAndRewritten) {
  // The edits flip bits with XOR because that changes a byte whatever its value was, while
  // assigning a constant could happen to write the same one.
  const std::vector<std::pair<const char*, std::function<void(std::vector<uint8_t>&)>>> damages = {
      {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
      {"shorter than the header", [](std::vector<uint8_t>& b) { b.resize(10); }},
      {"cut in half", [](std::vector<uint8_t>& b) { b.resize(b.size() / 2); }},
      {"one byte short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
      {"one byte more", [](std::vector<uint8_t>& b) { b.push_back(0); }},
      {"wrong magic", [](std::vector<uint8_t>& b) { b[0] ^= 0xFF; }},
      {"a flipped bit in the payload", [](std::vector<uint8_t>& b) { b[b.size() / 3] ^= 0x10; }},
      {"a flipped last byte", [](std::vector<uint8_t>& b) { b.back() ^= 0x01; }},
      {"a flipped hash", [](std::vector<uint8_t>& b) { b[28] ^= 0x80; }},
  };
  Build();
  const std::vector<uint8_t> whole = ReadBytes(cacheFile());
  const Snapshot made = TakeSnapshot();
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    // Each round starts from the intact bytes, so damages do not add up.
    std::vector<uint8_t> bytes = whole;
    damage(bytes);
    WriteBytes(cacheFile(), bytes);
    const int before = ProceduralContent::paintings();
    AssetStore::Get().Clear();
    Build();
    EXPECT_EQ(ProceduralContent::paintings(), before + 1);
    EXPECT_TRUE(TakeSnapshot() == made);
    // Equality with the first file also requires that writing the same content twice gives
    // identical bytes.
    EXPECT_EQ(ReadBytes(cacheFile()), whole);
  }
}

TEST_F(ContentCacheTest, AFolderThatCannotBeWrittenStillGivesTheContent) {
  // A regular file stands where a parent folder is needed, so creating the cache folder fails
  // whatever rights the user has.
  std::ofstream(cache_.File("file")) << "not a folder";
  ProceduralContent::Build(contentDir(), cache_.File("file") + "/crewhunt");
  EXPECT_FALSE(AssetStore::Get().Find<Texture>("atlas_ui")->rgba.empty());
  EXPECT_FALSE(AssetStore::Get().Find<AudioClip>("kill")->samples.empty());
}

// Past the hash, the reader itself refuses a block cut anywhere rather than reading beyond it.
TEST(ContentBlob, RefusesEveryCutOfItsBytes) {
  // Small parts with an entry in each list filled here, so that the cuts below also fall inside
  // nested records.
  ContentParts parts;
  parts.ui.pixels = PixelCanvas(2, 2);
  parts.ui.placements.push_back({"white", Vec4(0, 0, 1, 1), 0, Vec2(2)});
  parts.items.push_back(ItemPictures{"hats", {{1, "cap"}}, {PixelCanvas(3, 3)}, {PixelCanvas(3, 3)}});
  parts.skins.push_back(Texture::Create("0"));
  parts.sounds.push_back(AudioClip::Create("coin"));
  parts.sounds.back()->samples = {0.5f, -0.5f};
  const std::vector<uint8_t> blob = ContentBlob::Write(parts);
  ContentParts whole;
  ASSERT_TRUE(ContentBlob::Read(blob, whole));
  EXPECT_EQ(whole.items.at(0).items.at(0).name, "cap");
  EXPECT_EQ(whole.sounds.at(0)->samples, parts.sounds[0]->samples);
  // Runs from 0 to size - 1; the full length is left out because that read has to succeed, as
  // asserted above.
  for (std::size_t cut = 0; cut < blob.size(); ++cut) {
    ContentParts read;
    EXPECT_FALSE(ContentBlob::Read(std::span(blob).first(cut), read)) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace ch
