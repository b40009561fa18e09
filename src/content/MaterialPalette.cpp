/*
 * Fills the asset store with named materials. Build walks the swatch table, then adds the suits,
 * hats, pets and the shadow, all through the local Add, which also picks the surface kind from the
 * name. A new plain material needs only a row in the table.
 */
#include "content/MaterialPalette.h"

#include <string>

namespace ch {

namespace {
struct Swatch {
  std::string_view name;
  Color color;
};

// Characters are recoloured by the game; these are their colours before that.
constexpr Swatch kSwatches[] = {
    {"crew_color", {0.9f, 0.2f, 0.2f, 1}},     {"player_color", {0.86f, 0.12f, 0.14f, 1}},
    {"visor", {0.58f, 0.86f, 0.96f, 1}},       {"bone", {0.97f, 0.95f, 0.88f, 1}},
    {"blood", {0.66f, 0.03f, 0.06f, 1}},       {"floor", {0.74f, 0.77f, 0.82f, 1}},
    {"wall", {0.38f, 0.45f, 0.62f, 1}},        {"door", {0.95f, 0.78f, 0.3f, 1}},
    {"metal", {0.72f, 0.75f, 0.8f, 1}},        {"metal_dark", {0.36f, 0.4f, 0.48f, 1}},
    {"console", {0.72f, 0.78f, 0.9f, 1}},      {"dust", {0.88f, 0.84f, 0.76f, 0.8f}},
    {"trail", {1.0f, 1.0f, 1.0f, 0.45f}},      {"water", {0.45f, 0.78f, 1.0f, 0.9f}},
    {"scan_grid", {0.3f, 0.95f, 1.0f, 0.55f}}, {"stars", {1, 1, 1, 1}},
    {"knife", {1, 1, 1, 1}},                   {"broom", {1, 1, 1, 1}},
    {"hat", {1, 1, 1, 1}},                     {"pet", {1, 1, 1, 1}},
    // Each map's own floor and walls.
    {"floor_ship", {0.74f, 0.78f, 0.86f, 1}},  {"wall_ship", {0.36f, 0.44f, 0.66f, 1}},
    {"floor_lab", {0.86f, 0.9f, 0.88f, 1}},    {"wall_lab", {0.3f, 0.62f, 0.6f, 1}},
    {"floor_warehouse", {0.8f, 0.72f, 0.6f, 1}}, {"wall_warehouse", {0.62f, 0.42f, 0.3f, 1}},
    {"floor_station", {0.7f, 0.7f, 0.78f, 1}}, {"wall_station", {0.48f, 0.36f, 0.64f, 1}},
    // Under a vent the player can travel to from the one it is in.
    {"vent_glow", {0.3f, 1.0f, 0.55f, 0.7f}},
};

// Black, fading out from the middle.
std::unique_ptr<Texture> SoftDisc() {
  const int size = 64;
  auto texture = Texture::Create("blob_shadow");
  texture->width = texture->height = size;
  texture->rgba.assign(std::size_t(size) * size * 4, 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Distance of the pixel's centre from the middle of the disc, scaled so that the edge of the
      // square is at 1; the corners lie beyond it.
      float d = glm::length(Vec2(float(x) + 0.5f, float(y) + 0.5f) / float(size) * 2.0f - 1.0f);
      // Full strength up to d = 0.45, then down to nothing at d = 1.
      float a = glm::clamp((1.0f - d) / 0.55f, 0.0f, 1.0f);
      // Only alpha is written, as the colour bytes are already black. The smoothstep curve eases
      // both ends of the fade: d = 0.725 gives a = 0.5 and an alpha of 127.
      texture->rgba[(std::size_t(y) * size + x) * 4 + 3] = static_cast<unsigned char>(a * a * (3 - 2 * a) * 255.0f);
    }
  return texture;
}

void Add(std::string_view name, Color color, Texture* texture = nullptr) {
  auto material = Material::Create(std::string(name));
  material->SetColor(Material::kColor, color);
  // Goes by prefix, so a new name beginning with "floor" gets the grid without further work.
  if (name.starts_with("floor")) material->surface = MeshSurface::FloorGrid;
  if (texture) material->SetTexture(Material::kMainTex, texture);
  AssetStore::Get().Add(std::move(material));
}
}  // namespace

void MaterialPalette::Build() {
  for (const Swatch& s : kSwatches) Add(s.name, s.color);
  Texture* plainSuit = AssetStore::Get().Find<Texture>("0");
  for (std::string_view suit : {"player_skin", "crew_skin"}) Add(suit, Color::White(), plainSuit);
  // White leaves the colours painted into the mesh as they are. Numbering starts at 1 because hat
  // 0 is the empty mesh; the upper bound is a literal and has to be kept equal to
  // HatMeshes::kCount.
  for (int id = 1; id <= 18; ++id) Add("hat_" + std::to_string(id), Color::White());
  for (int id = 1; id <= 10; ++id) Add("pet_" + std::to_string(id), Color::White());
  // The store takes ownership of the texture first and returns the pointer that the material
  // keeps.
  Add("blob_shadow", Color{0, 0, 0.05f, 0.3f}, AssetStore::Get().Add(SoftDisc()));
}

}  // namespace ch
