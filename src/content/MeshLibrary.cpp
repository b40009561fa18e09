/*
 * Makes the whole set of meshes and puts them in the asset store. Build runs each maker through
 * Add, which stores and counts the result, and finishes with the aliases, which copy meshes
 * already stored.
 */
#include "content/MeshLibrary.h"

#include <utility>

#include "content/CrewMeshes.h"
#include "content/EffectMeshes.h"
#include "content/HatMeshes.h"
#include "content/PetMeshes.h"
#include "content/PropMeshes.h"

namespace ch {

namespace {
int gCount = 0;

// Names from the brief of the content that scenes may use for the same shapes.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"bean_body", "crew_body"},   {"visor", "crew_visor"},          {"backpack", "crew_backpack"},
    {"knife_hand", "hand_knife"}, {"bean_lower_half", "body_half"}, {"vent_frame", "vent"},
};
}  // namespace

int MeshLibrary::count() { return gCount; }

void MeshLibrary::Add(std::unique_ptr<Mesh> mesh) {
  AssetStore::Get().Add(std::move(mesh));
  ++gCount;
}

void MeshLibrary::Alias(std::string_view name, std::string_view alias) {
  // Copies the mesh because the store files each one under its own name. The result of Find is
  // dereferenced at once, so the original has to be added first.
  auto copy = std::make_unique<Mesh>(*Find(name));
  copy->name = std::string(alias);
  Add(std::move(copy));
}

void MeshLibrary::Build() {
  gCount = 0;
  // A loop like this needs makers with one shared signature; hats and pets take an id and have
  // loops of their own.
  for (auto make : {CrewMeshes::Body, CrewMeshes::Visor, CrewMeshes::Backpack, CrewMeshes::BackpackLying,
                    CrewMeshes::BodyHalf, CrewMeshes::HandKnife, CrewMeshes::Broom})
    Add(make());
  for (auto make : {PropMeshes::VentFrame, PropMeshes::VentLid, PropMeshes::DoorFrame, PropMeshes::DoorPanel,
                    PropMeshes::Console, PropMeshes::FloorTile, PropMeshes::Wall, PropMeshes::BloodPool,
                    PropMeshes::Coin, PropMeshes::Cube, PropMeshes::Sphere, PropMeshes::Cylinder, PropMeshes::Quad})
    Add(make());
  for (auto make : {EffectMeshes::DustCloud, EffectMeshes::Trail, EffectMeshes::SweatDrops, EffectMeshes::ScanGrid,
                    EffectMeshes::StarField, EffectMeshes::Confetti, EffectMeshes::BlobShadow})
    Add(make());
  // Starts at 0 and includes kCount, so the empty "hat_0" is stored too: 19 meshes for 18 hats.
  for (int id = 0; id <= HatMeshes::kCount; ++id) Add(HatMeshes::Make(id));
  for (int id = 0; id <= PetMeshes::kCount; ++id) Add(PetMeshes::Make(id));
  for (auto [name, alias] : kAliases) Alias(name, alias);
}

}  // namespace ch
