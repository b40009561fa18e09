#pragma once
// The shared materials the scenes name, made at start with their colours (and, for suits, the
// plain skin texture). Materials nobody lists stay white. Beside the shared "floor" and "wall",
// each map has its own: "floor_ship", "wall_ship", and likewise for "lab", "warehouse" and
// "station"; the floors show their tile lines (MeshSurface::FloorGrid). Also "blob_shadow", the
// soft dark disc drawn under characters, with its texture of the same name.
#include <string_view>

#include "platform/rendering.h"

namespace ch {

class MaterialPalette {
 public:
  static void Build();
};

}  // namespace ch
