/*
 * Judges the generated item, skin and interface pictures by measuring their pixels, with no stored
 * reference images. The suite builds the content once into the shared asset store, and the tests
 * then look pictures up by the names found in the catalogues and scene files. Coverage turns a
 * sprite's part of its atlas into two figures, share drawn and mean brightness, which most of the
 * thresholds are set against.
 */
#include <gtest/gtest.h>

#include <string>

#include "ContentOnce.h"
#include "content/ItemIcons.h"
#include "content/SkinTextures.h"
#include "platform/rendering.h"

namespace ch {
namespace {

class ItemPicturesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::BuildContentOnce(); }

  // Share of the sprite's pixels that are drawn, and their mean brightness.
  static std::pair<float, float> Coverage(const Sprite& sprite) {
    // The uv rectangle holds fractions of the texture: x, y one corner and z, w the opposite one.
    // On a texture 256 wide, x = 0.25 and z = 0.5 give columns 64 to 127, the end being exclusive.
    const Texture& t = *sprite.texture;
    int x0 = int(sprite.uv.x * float(t.width)), y0 = int(sprite.uv.y * float(t.height));
    int x1 = int(sprite.uv.z * float(t.width)), y1 = int(sprite.uv.w * float(t.height));
    long drawn = 0, total = 0;
    double light = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x, ++total) {
        const unsigned char* p = &t.rgba[(std::size_t(y) * t.width + x) * 4];
        // Pixels under half alpha count in the total but not as drawn, and their colour does not
        // touch the mean.
        if (p[3] < 128) continue;
        ++drawn;
        light += (p[0] + p[1] + p[2]) / (3.0 * 255.0);
      }
    return {float(drawn) / float(total), drawn ? float(light / double(drawn)) : 0.0f};
  }
};

TEST_F(ItemPicturesTest, EveryCatalogueItemHasAColourAndABlackPicture) {
  for (const char* kind : {"hats", "skins", "pets"}) {
    std::vector<CatalogueItem> items = ItemIcons::ReadCatalogue(CH_CONTENT_DIR, kind);
    ASSERT_FALSE(items.empty()) << kind;
    const SpriteAtlas* colour = AssetStore::Get().Find<SpriteAtlas>(kind);
    const SpriteAtlas* black = AssetStore::Get().Find<SpriteAtlas>(std::string(kind) + "_black");
    // Equal counts, together with the lookups by name below, rule out sprites that no catalogue
    // item stands for.
    EXPECT_EQ(colour->spriteCount(), items.size()) << kind;
    for (const CatalogueItem& item : items) {
      const Sprite* c = colour->GetSprite(item.name);
      const Sprite* b = black->GetSprite(item.name);
      ASSERT_TRUE(c && b && c->texture && b->texture) << kind << " " << item.name;
      auto [drawn, light] = Coverage(*c);
      auto [shadowDrawn, shadowLight] = Coverage(*b);
      EXPECT_GT(drawn, 0.05f) << kind << " " << item.name << " is (nearly) empty";
      EXPECT_GT(light, 0.12f) << kind << " " << item.name << " is too dark to read";
      // A silhouette with nothing drawn has brightness 0 and would pass the blackness check, so
      // its coverage is checked as well.
      EXPECT_GT(shadowDrawn, 0.05f) << kind << " " << item.name;
      EXPECT_LT(shadowLight, 0.1f) << kind << " " << item.name << " silhouette is not black";
    }
  }
}

TEST_F(ItemPicturesTest, ABrokenCatalogueListsNothingAndSaysWhichFile) {
  int errors = Log::errorCount();
  EXPECT_TRUE(ItemIcons::ReadCatalogue(CH_FIXTURE_DIR "/no-such-folder", "hats").empty());
  EXPECT_EQ(Log::errorCount(), errors + 1);
}

TEST_F(ItemPicturesTest, ThePlainSkinIsSeeThroughAndTheOthersAreNot) {
  // The upper bound is inclusive: 0 is the plain skin and 1 to kCount are the others.
  for (int id = 0; id <= SkinTextures::kCount; ++id) {
    const Texture& t = *AssetStore::Get().Find<Texture>(std::to_string(id));
    ASSERT_EQ(t.rgba.size(), std::size_t(t.width) * t.height * 4) << id;
    long opaque = 0;
    // Alpha is the fourth byte of each pixel, hence indices 3, 7, 11 and so on; the comparison
    // adds 1 or 0.
    for (std::size_t i = 3; i < t.rgba.size(); i += 4) opaque += t.rgba[i] > 128;
    // The bound is a twentieth of the pixels: a 64 by 64 skin has 16384 bytes, 4096 pixels, and
    // needs more than 204 opaque ones.
    if (id == 0) EXPECT_EQ(opaque, 0);
    else EXPECT_GT(opaque, long(t.rgba.size() / 4 / 20)) << "skin " << id;
  }
}

TEST_F(ItemPicturesTest, EverySpriteTheScenesNameIsInTheUiAtlas) {
  for (const std::string& name : test::NamesInContent("sprite")) {
    const Sprite* sprite = AssetStore::Get().Find<Sprite>(name);
    // Has to stop the test, since Coverage dereferences the texture.
    ASSERT_TRUE(sprite->texture) << "sprite '" << name << "' is named by the content but not made";
    EXPECT_GT(Coverage(*sprite).first, 0.02f) << name;
  }
  EXPECT_TRUE(AssetStore::Get().Find<Sprite>("button_green")->sliced());
  EXPECT_FALSE(AssetStore::Get().Find<Sprite>("icon_kill")->sliced());
}

}  // namespace
}  // namespace ch
