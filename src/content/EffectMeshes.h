#pragma once
// Small effects and backdrops:
//   "dust_cloud"   puffs of sweeping dust on the floor, about 0.8 across
//   "trail"        a fading line of footprints puffs behind a walker, along -z
//   "sweat_drops"  three drops around a worried head, centred on their origin
//   "scan_grid"    a floating square grid of light bars 1.6 across, level
//   "star_field"   stars on a 1 x 1 backdrop facing -z (stretch it)
//   "confetti"     bright flakes in a 2 x 2 x 2 box standing on its origin
//   "blob_shadow"  a 1 x 1 square lying face up, for the soft round shadow under characters
#include <memory>

#include "content/MeshBuilder.h"

namespace ch {

class EffectMeshes {
 public:
  static std::unique_ptr<Mesh> DustCloud();
  static std::unique_ptr<Mesh> Trail();
  static std::unique_ptr<Mesh> SweatDrops();
  static std::unique_ptr<Mesh> ScanGrid();
  static std::unique_ptr<Mesh> StarField();
  static std::unique_ptr<Mesh> Confetti();
  static std::unique_ptr<Mesh> BlobShadow();
};

}  // namespace ch
