#pragma once
// The shop's item pictures: every item of the three catalogues drawn from its model, in colour
// and as a black silhouette, packed into the sprite atlases "hats", "skins", "pets",
// "hats_black", "skins_black" and "pets_black", each sprite named by the item's name.
// Drawing touches no shared state, so the kinds can be drawn on worker threads; packing adds
// the atlases to the asset store and belongs on the main thread.
#include <string>
#include <vector>

#include "content/PixelCanvas.h"
#include "content/SoftwareRasterizer.h"
#include "platform/rendering.h"

namespace ch {

struct CatalogueItem {
  int id = 0;
  std::string name;
};

// One kind's pictures, in catalogue order.
struct ItemPictures {
  std::string kind;  // "hats", "skins" or "pets"
  std::vector<CatalogueItem> items;
  std::vector<PixelCanvas> colour, black;
};

class ItemIcons {
 public:
  static constexpr int kIconSize = 128;

  // The items of catalogue/KIND.json under `contentDir`; a catalogue that is missing or does
  // not parse is reported once, naming the file, and lists nothing.
  static std::vector<CatalogueItem> ReadCatalogue(const std::string& contentDir, const std::string& kind);
  // Pictures of hats or pets: each item's mesh from `meshes` (by id; nullptr draws nothing).
  static ItemPictures Draw(const std::string& kind, std::vector<CatalogueItem> items, const std::vector<const Mesh*>& meshes);
  // Pictures of skins: a suited body wearing each item's texture (by id).
  static ItemPictures DrawSkins(std::vector<CatalogueItem> items, const Mesh& body, const Mesh& backpack,
                                const std::vector<const Texture*>& skins);
  // Adds the kind's two atlases (and their sprites and textures) to the asset store.
  static void Pack(const ItemPictures& pictures);

 private:
  // The meshes drawn together, each with its submeshes' materials, framed to fill the picture.
  static PixelCanvas Picture(const std::vector<const Mesh*>& meshes, const std::vector<std::vector<RasterMaterial>>& materials);
  static void Finish(ItemPictures& pictures, const PixelCanvas& raw);
  static void PackAtlas(const std::string& atlasName, const std::vector<CatalogueItem>& items,
                        const std::vector<PixelCanvas>& icons);
  // Paints a soft dark rim around the picture's shape, so it reads on light and dark tiles.
  static PixelCanvas Outlined(const PixelCanvas& icon);
};

}  // namespace ch
