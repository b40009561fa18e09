#pragma once
#include <vector>

#include "platform/rendering.h"

namespace ch {

// Colouring a character works on copies of its materials, so that the shared material assets
// (and every other character using them) keep their colour.
class MaterialTint {
 public:
  // Installs fresh copies of all the renderer's materials and returns them, in order.
  static std::vector<Material*> CopyAll(Renderer& renderer);
  // Copies every material and sets "_Color" of the first copy only.
  static void TintFirstOfAll(Renderer& renderer, Color color);
  // Replaces the renderer's materials with one tinted copy of its shared material.
  static void TintSingle(Renderer& renderer, Color color);
};

}  // namespace ch
