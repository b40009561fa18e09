/*
 * Builds the meshes, then gets the skins, sprites, item pictures and sounds either from the cache
 * or by painting them, and registers them in the asset store. Both routes fill the same
 * ContentParts, so Register does not care where the parts came from. Painting runs partly on
 * workers, but the store is touched from the calling thread. A fresh painting is written back to
 * the cache in parallel with the registering, and Build waits for that write.
 */
#include "content/ProceduralContent.h"

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <vector>

#include "content/ContentBlob.h"
#include "content/ContentBuildId.h"
#include "content/HatMeshes.h"
#include "content/ItemIcons.h"
#include "content/MaterialPalette.h"
#include "content/MeshLibrary.h"
#include "content/PetMeshes.h"
#include "content/SkinTextures.h"
#include "content/SoundClips.h"
#include "content/UiSprites.h"
#include "platform/CacheFile.h"
#include "platform/scene.h"
#include "platform/scene/Workers.h"

namespace ch {

namespace {
// Bumped when the cache file's layout changes.
constexpr uint64_t kCacheFormat = 1;
constexpr const char* kCacheName = "content.bin";
constexpr const char* kCacheMagic = "CHCONTNT";
// These are the catalogues that Paint reads. One that is painted from but not listed here could
// change without the cache noticing.
constexpr const char* kCatalogues[] = {"hats", "pets", "skins"};
int gPaintings = 0;

// The meshes "PREFIX0" to "PREFIX<count>", indexed by id.
std::vector<const Mesh*> MeshesById(const std::string& prefix, int count) {
  std::vector<const Mesh*> meshes;
  // Starts at 0 so that an id can be used directly as an index, which makes count + 1 entries.
  for (int id = 0; id <= count; ++id) meshes.push_back(MeshLibrary::Find(prefix + std::to_string(id)));
  return meshes;
}

std::vector<std::unique_ptr<Texture>> MakeSkins() {
  std::vector<std::unique_ptr<Texture>> skins;
  for (int id = 0; id <= SkinTextures::kCount; ++id) skins.push_back(SkinTextures::Make(id));
  return skins;
}

// What the parts are made from: this build of the generator and the catalogues' bytes.
uint64_t CacheKey(const std::string& contentDir) {
  const std::string build = ContentBuildId::Get();
  // Each hash is passed into the next, so a change in the build id, the format number or any
  // catalogue reaches the final key.
  uint64_t key = CacheFile::Hash(std::span(reinterpret_cast<const uint8_t*>(build.data()), build.size()), kCacheFormat);
  for (const char* kind : kCatalogues) {
    std::ifstream in(contentDir + "/catalogue/" + kind + ".json", std::ios::binary);
    // A catalogue that cannot be opened reads as no bytes, and a key is still made.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    key = CacheFile::Hash(bytes, key);
  }
  return key;
}

// The pictures and sounds are made on worker threads (where the build has threads) from data
// that nothing changes meanwhile; only the calling thread touches the asset store.
ContentParts Paint(const std::string& contentDir) {
  std::vector<const Mesh*> hats = MeshesById("hat_", HatMeshes::kCount);
  std::vector<const Mesh*> pets = MeshesById("pet_", PetMeshes::kCount);
  const Mesh* body = MeshLibrary::Find("bean_body");
  const Mesh* backpack = MeshLibrary::Find("backpack");
  std::vector<CatalogueItem> hatItems = ItemIcons::ReadCatalogue(contentDir, "hats");
  std::vector<CatalogueItem> petItems = ItemIcons::ReadCatalogue(contentDir, "pets");
  std::vector<CatalogueItem> skinItems = ItemIcons::ReadCatalogue(contentDir, "skins");

  auto ui = std::async(kWorkerLaunch, UiSprites::Paint);
  auto sounds = std::async(kWorkerLaunch, SoundClips::MakeAll);
  // The lambdas hold references to vectors declared above the futures. Those vectors are therefore
  // destroyed later, and a future from std::async waits for its running task when it is destroyed,
  // even if an exception leaves this function early.
  auto hatPictures = std::async(kWorkerLaunch, [&] { return ItemIcons::Draw("hats", hatItems, hats); });
  auto petPictures = std::async(kWorkerLaunch, [&] { return ItemIcons::Draw("pets", petItems, pets); });
  ContentParts parts;
  // Made on this thread while the workers are busy, because the skin pictures below need the
  // finished textures.
  parts.skins = MakeSkins();
  std::vector<const Texture*> skinViews;
  for (const auto& skin : parts.skins) skinViews.push_back(skin.get());
  ItemPictures skinPictures = ItemIcons::DrawSkins(skinItems, *body, *backpack, skinViews);
  parts.ui = ui.get();
  // The order is fixed as hats, pets, skins, whichever worker finishes first. get() waits for the
  // result and passes on an exception thrown by the task.
  parts.items.push_back(hatPictures.get());
  parts.items.push_back(petPictures.get());
  parts.items.push_back(std::move(skinPictures));
  parts.sounds = sounds.get();
  ++gPaintings;
  return parts;
}

void Register(ContentParts& parts) {
  // Moves the textures out, and the clips likewise below, so `parts` holds null pointers
  // afterwards.
  for (auto& skin : parts.skins) AssetStore::Get().Add(std::move(skin));
  MaterialPalette::Build();
  UiSprites::Register(parts.ui);
  for (const ItemPictures& kind : parts.items) ItemIcons::Pack(kind);
  for (auto& clip : parts.sounds) AssetStore::Get().Add(std::move(clip));
}
}  // namespace

int ProceduralContent::paintings() { return gPaintings; }

double ProceduralContent::Build(const std::string& contentDir, const std::string& cacheDir) {
  auto start = std::chrono::steady_clock::now();
  // Runs on every start, cached or not, and has to come first because Paint looks the meshes up by
  // name.
  MeshLibrary::Build();
  // Declared before `stored`, so it outlives the worker that refers to it.
  const CacheFile cache(cacheDir, kCacheName, kCacheMagic, CacheKey(contentDir));
  ContentParts parts;
  const bool cached = cache.Load([&parts](std::span<const uint8_t> payload) {
    return ContentBlob::Read(payload, parts);
  }) == CacheFile::Found::Payload;
  std::future<bool> stored;
  if (!cached) {
    // Replaces the whole of `parts`, including whatever a failed read may have left there.
    parts = Paint(contentDir);
    // Written on a worker while the parts join the store: the file is whole before the first
    // frame, at the cost of one copy of the parts.
    if (cache.enabled())
      stored = std::async(kWorkerLaunch, [&cache, blob = ContentBlob::Write(parts)] { return cache.Store(blob); });
  }
  // The blob for the cache was already built on this thread, as the worker's lambda was created.
  // That order matters, because Register empties the parts.
  Register(parts);
  // The future is valid only if a write was started. Its result is not used, so a failed write
  // does not stop the start.
  if (stored.valid()) stored.get();

  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  Log::Info("content ", cached ? "read from " + cache.path() : std::string("made"), " in ", int(ms + 0.5), " ms (",
            MeshLibrary::count(), " meshes)");
  return ms;
}

}  // namespace ch
