#pragma once
// The skins: suit textures named by their id ("0" is the plain suit, fully see-through, so the
// body's own colour shows; "1" to "14" in the order of the skin catalogue: stripes, dots,
// overalls, sailor, camo, doctor, police, suit, ninja, zebra, robot, astronaut, galaxy, gold).
// The texture wraps the bean: u goes round it with the front at 0.5, v goes up it, and the
// first row of pixels is v = 0, the bottom.
#include <memory>

#include "content/PixelCanvas.h"
#include "platform/rendering.h"

namespace ch {

class SkinTextures {
 public:
  static constexpr int kCount = 14;
  static constexpr int kSize = 256;

  // The texture for this id, made afresh (touching no shared state); ids outside 1..kCount give
  // the plain suit.
  static std::unique_ptr<Texture> Make(int id);

 private:
  static void Stripes(PixelCanvas& c);
  static void Dots(PixelCanvas& c);
  static void Overalls(PixelCanvas& c);
  static void Sailor(PixelCanvas& c);
  static void Camo(PixelCanvas& c);
  static void Doctor(PixelCanvas& c);
  static void Police(PixelCanvas& c);
  static void Suit(PixelCanvas& c);
  static void Ninja(PixelCanvas& c);
  static void Zebra(PixelCanvas& c);
  static void Robot(PixelCanvas& c);
  static void Astronaut(PixelCanvas& c);
  static void Galaxy(PixelCanvas& c);
  static void Gold(PixelCanvas& c);
  // Texture row for a height of the unscaled body.
  static float Row(float height);
};

}  // namespace ch
