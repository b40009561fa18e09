/*
 * Turns catalogue entries into pictures, and pictures into sprite sheets. ReadCatalogue supplies
 * the items; Draw and DrawSkins look up a model or skin by item id, render it through Picture and
 * pass the result to Finish, which stores a colour version and a black one. Pack then lays both
 * lists out as atlases. Items and pictures are matched by index alone, so a step that drops or
 * reorders entries in one list has to do the same in the others.
 */
#include "content/ItemIcons.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/json.h"

namespace ch {

namespace {
constexpr int kCell = ItemIcons::kIconSize;
constexpr int kColumns = 8;
constexpr Color kSilhouette{0.06f, 0.06f, 0.09f, 1};
constexpr Color kSuitBase{0.82f, 0.84f, 0.9f, 1};

// The model turned to show its front, a little from the side and from above.
Mat4 IconPose() {
  // The right-hand factor applies first: the model turns about its own upright axis, then the
  // turned model tips towards the viewer.
  return glm::rotate(Mat4(1.0f), Radians(-14), Vec3(1, 0, 0)) * glm::rotate(Mat4(1.0f), Radians(180 + 24), Vec3(0, 1, 0));
}

// Running maximum over a window of 2 * reach + 1 along one axis of an alpha plane.
std::vector<uint8_t> Spread(const std::vector<uint8_t>& alpha, int w, int h, int reach, bool alongX) {
  std::vector<uint8_t> out(alpha.size(), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Samples outside the plane are skipped, so a shape touching the border spreads inwards
      // only.
      uint8_t best = 0;
      for (int d = -reach; d <= reach; ++d) {
        int sx = alongX ? x + d : x, sy = alongX ? y : y + d;
        if (sx >= 0 && sy >= 0 && sx < w && sy < h) best = std::max(best, alpha[std::size_t(sy) * w + sx]);
      }
      out[std::size_t(y) * w + x] = best;
    }
  return out;
}
}  // namespace

PixelCanvas ItemIcons::Picture(const std::vector<const Mesh*>& meshes,
                               const std::vector<std::vector<RasterMaterial>>& materials) {
  SoftwareRasterizer raster(kCell - 8, kCell - 8, 2);
  Mat4 pose = IconPose();
  // Starts inside out, so the first vertex sets both corners.
  Vec2 lo(INFINITY), hi(-INFINITY);
  for (const Mesh* mesh : meshes)
    for (const MeshVertex& v : mesh->vertices) {
      Vec3 p = Vec3(pose * Vec4(v.position, 1.0f));
      lo = glm::min(lo, Vec2(p));
      hi = glm::max(hi, Vec2(p));
    }
  // Without vertices the corners are still infinite and no frame can be computed; a model with no
  // width stops here too. The picture stays blank.
  if (!(lo.x < hi.x)) return raster.Resolve();
  Vec2 center = (lo + hi) * 0.5f;
  // The longer side decides, which keeps the frame square and the model undistorted. The factor
  // 1.1 leaves a margin: in a 120-pixel picture the model spans about 109, so some 5 pixels remain
  // on each side for the 3-pixel rim.
  float half = std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f * 1.1f;
  raster.Frame(center - Vec2(half), center + Vec2(half));
  for (std::size_t i = 0; i < meshes.size(); ++i) raster.Draw(*meshes[i], pose, materials[i]);
  return raster.Resolve();
}

void ItemIcons::Finish(ItemPictures& pictures, const PixelCanvas& raw) {
  // Copied from the raw picture, before any rim is painted, so the black shape keeps the model's
  // exact outline.
  PixelCanvas silhouette = raw;
  silhouette.Silhouette(kSilhouette);
  pictures.colour.push_back(Outlined(raw));
  pictures.black.push_back(std::move(silhouette));
}

ItemPictures ItemIcons::Draw(const std::string& kind, std::vector<CatalogueItem> items,
                             const std::vector<const Mesh*>& meshes) {
  ItemPictures pictures{kind, std::move(items), {}, {}};
  const std::vector<std::vector<RasterMaterial>> plain = {{RasterMaterial{}}};
  // Walks pictures.items because `items` has been moved from by now.
  for (const CatalogueItem& item : pictures.items) {
    const Mesh* mesh = item.id >= 0 && std::size_t(item.id) < meshes.size() ? meshes[std::size_t(item.id)] : nullptr;
    // An id without a mesh still adds a blank picture of the usual size, which keeps the pictures
    // in step with the items.
    Finish(pictures, mesh ? Picture({mesh}, plain) : PixelCanvas(kCell - 8, kCell - 8));
  }
  return pictures;
}

ItemPictures ItemIcons::DrawSkins(std::vector<CatalogueItem> items, const Mesh& body, const Mesh& backpack,
                                  const std::vector<const Texture*>& skins) {
  ItemPictures pictures{"skins", std::move(items), {}, {}};
  for (const CatalogueItem& item : pictures.items) {
    const Texture* skin = item.id >= 0 && std::size_t(item.id) < skins.size() ? skins[std::size_t(item.id)] : nullptr;
    // One inner list for each mesh, in the order passed to Picture, with one material for each
    // submesh: the body has two, and only its first wears the skin. The backpack shares the suit's
    // base colour but takes no texture.
    std::vector<std::vector<RasterMaterial>> materials = {{{kSuitBase, skin}, {Color::White(), nullptr}}, {{kSuitBase, nullptr}}};
    Finish(pictures, Picture({&body, &backpack}, materials));
  }
  return pictures;
}

PixelCanvas ItemIcons::Outlined(const PixelCanvas& icon) {
  int w = icon.width(), h = icon.height();
  std::vector<uint8_t> alpha(std::size_t(w) * h);
  for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = icon.rgba()[i * 4 + 3];
  // Spreading along x and then along y gives the maximum over a 7 by 7 square with two short
  // passes. A single opaque pixel at (10, 10) becomes a block from 7 to 13 on both axes.
  std::vector<uint8_t> rim = Spread(Spread(alpha, w, h, 3, true), w, h, 3, false);
  PixelCanvas out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (uint8_t a = rim[std::size_t(y) * w + x]) out.Set(x, y, Color{0.1f, 0.1f, 0.16f, 0.85f * float(a) / 255.0f});
  // The picture goes on last, covering the rim wherever it is opaque itself.
  out.Over(icon);
  return out;
}

std::vector<CatalogueItem> ItemIcons::ReadCatalogue(const std::string& contentDir, const std::string& kind) {
  std::string path = contentDir + "/catalogue/" + kind + ".json";
  std::vector<CatalogueItem> items;
  std::ifstream in(path);
  if (!in) {
    Log::Error("catalogue ", path, ": cannot be read; its items get no pictures");
    return items;
  }
  std::stringstream text;
  text << in.rdbuf();
  JsonDocument document;
  std::string error;
  JsonValue data;
  // The order matters: the root is read only after a successful parse, and `data` is assigned
  // inside the condition. An empty `error` below therefore means the text parsed but held no such
  // array.
  if (!JsonDocument::Parse(text.str(), document, error) || !(data = document.root().Member("data")) || !data.isArray()) {
    Log::Error("catalogue ", path, ": ", error.empty() ? "no \"data\" array" : error, "; its items get no pictures");
    return items;
  }
  for (std::size_t i = 0; i < data.size(); ++i) {
    const JsonValue id = data.At(i).Member("id");
    const JsonValue name = data.At(i).Member("name");
    CatalogueItem item;
    // An entry lacking an id or a name, or holding one of the wrong type, is left out without a
    // message and the rest are kept.
    if (id && name && id.Get(item.id) && name.Get(item.name)) items.push_back(std::move(item));
  }
  return items;
}

void ItemIcons::Pack(const ItemPictures& pictures) {
  PackAtlas(pictures.kind, pictures.items, pictures.colour);
  PackAtlas(pictures.kind + "_black", pictures.items, pictures.black);
}

void ItemIcons::PackAtlas(const std::string& atlasName, const std::vector<CatalogueItem>& items,
                          const std::vector<PixelCanvas>& icons) {
  // Rounds up: 18 items give (18 + 7) / 8 = 3 rows. An empty catalogue still gets one row, so the
  // sheet never has zero height.
  int rows = std::max(1, (int(items.size()) + kColumns - 1) / kColumns);
  PixelCanvas sheet(kColumns * kCell, rows * kCell);
  // Stored before its pixels exist because each sprite below needs its address; size and pixels
  // follow once the sheet is complete.
  Texture* texture = AssetStore::Get().Add(Texture::Create("atlas_" + atlasName));
  auto atlas = SpriteAtlas::Create(atlasName);
  Vec2 size(float(sheet.width()), float(sheet.height()));
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Cells fill row by row: item 10 lands in column 2 of row 1, at x = 256, y = 128.
    int x = int(i % kColumns) * kCell, y = int(i / kColumns) * kCell;
    sheet.Blit(icons[i], x + 4, y + 4);
    auto sprite = Sprite::Create(atlasName + "/" + items[i].name);
    sprite->texture = texture;
    // The rectangle is 2 pixels inside the cell while the picture is 4 inside, so a sprite carries
    // a 2-pixel clear border and neighbouring rectangles stay 4 pixels apart. Filtering at a
    // sprite's edge then doesn't pick up the next picture.
    sprite->uv = Vec4(Vec2(float(x + 2), float(y + 2)) / size, Vec2(float(x + kCell - 2), float(y + kCell - 2)) / size);
    atlas->Add(items[i].name, AssetStore::Get().Add(std::move(sprite)));
  }
  texture->width = sheet.width();
  texture->height = sheet.height();
  texture->rgba = sheet.rgba();
  AssetStore::Get().Add(std::move(atlas));
}

}  // namespace ch
