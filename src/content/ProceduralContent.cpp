#include "content/ProceduralContent.h"

#include <chrono>
#include <future>
#include <memory>
#include <vector>

#include "content/HatMeshes.h"
#include "content/ItemIcons.h"
#include "content/MaterialPalette.h"
#include "content/MeshLibrary.h"
#include "content/PetMeshes.h"
#include "content/SkinTextures.h"
#include "content/SoundClips.h"
#include "content/UiSprites.h"
#include "platform/scene.h"
#include "platform/scene/Workers.h"

namespace ch {

namespace {
// The meshes "PREFIX0" to "PREFIX<count>", indexed by id.
std::vector<const Mesh*> MeshesById(const std::string& prefix, int count) {
  std::vector<const Mesh*> meshes;
  for (int id = 0; id <= count; ++id) meshes.push_back(MeshLibrary::Find(prefix + std::to_string(id)));
  return meshes;
}

std::vector<std::unique_ptr<Texture>> MakeSkins() {
  std::vector<std::unique_ptr<Texture>> skins;
  for (int id = 0; id <= SkinTextures::kCount; ++id) skins.push_back(SkinTextures::Make(id));
  return skins;
}
}  // namespace

// The pictures and sounds are made on worker threads (where the build has threads) from data
// that nothing changes meanwhile; only this thread touches the asset store.
double ProceduralContent::Build(const std::string& contentDir) {
  auto start = std::chrono::steady_clock::now();
  MeshLibrary::Build();
  std::vector<const Mesh*> hats = MeshesById("hat_", HatMeshes::kCount);
  std::vector<const Mesh*> pets = MeshesById("pet_", PetMeshes::kCount);
  const Mesh* body = MeshLibrary::Find("bean_body");
  const Mesh* backpack = MeshLibrary::Find("backpack");
  std::vector<CatalogueItem> hatItems = ItemIcons::ReadCatalogue(contentDir, "hats");
  std::vector<CatalogueItem> petItems = ItemIcons::ReadCatalogue(contentDir, "pets");
  std::vector<CatalogueItem> skinItems = ItemIcons::ReadCatalogue(contentDir, "skins");

  auto ui = std::async(kWorkerLaunch, UiSprites::Paint);
  auto sounds = std::async(kWorkerLaunch, SoundClips::MakeAll);
  auto hatPictures = std::async(kWorkerLaunch, [&] { return ItemIcons::Draw("hats", hatItems, hats); });
  auto petPictures = std::async(kWorkerLaunch, [&] { return ItemIcons::Draw("pets", petItems, pets); });
  std::vector<std::unique_ptr<Texture>> skins = MakeSkins();
  std::vector<const Texture*> skinViews;
  for (const auto& skin : skins) skinViews.push_back(skin.get());
  ItemPictures skinPictures = ItemIcons::DrawSkins(skinItems, *body, *backpack, skinViews);

  for (auto& skin : skins) AssetStore::Get().Add(std::move(skin));
  MaterialPalette::Build();
  UiSprites::Register(ui.get());
  ItemIcons::Pack(hatPictures.get());
  ItemIcons::Pack(petPictures.get());
  ItemIcons::Pack(skinPictures);
  for (auto& clip : sounds.get()) AssetStore::Get().Add(std::move(clip));

  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  Log::Info("content made in ", int(ms + 0.5), " ms (", MeshLibrary::count(), " meshes)");
  return ms;
}

}  // namespace ch
