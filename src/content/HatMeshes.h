#pragma once
// The eighteen hats, "hat_1" to "hat_18" in the order of the hat catalogue (cap, beanie, party
// hat, flower, sprout, headphones, chef, cowboy, top hat, pirate, antenna, bunny ears, santa,
// viking, wizard, devil horns, halo, crown), each hanging from the head's hat anchor: place a
// hat's object at CrewMeshes::kHatAnchor in the body's space. "hat_0" is empty: no hat.
#include <memory>

#include "content/MeshBuilder.h"

namespace ch {

class HatMeshes {
 public:
  static constexpr int kCount = 18;
  // The hat with this id (1 to kCount); any other id gives the empty "hat_0".
  static std::unique_ptr<Mesh> Make(int id);

 private:
  static void Cap(MeshBuilder& b);
  static void Beanie(MeshBuilder& b);
  static void Party(MeshBuilder& b);
  static void Flower(MeshBuilder& b);
  static void Sprout(MeshBuilder& b);
  static void Headphones(MeshBuilder& b);
  static void Chef(MeshBuilder& b);
  static void Cowboy(MeshBuilder& b);
  static void TopHat(MeshBuilder& b);
  static void Pirate(MeshBuilder& b);
  static void Antenna(MeshBuilder& b);
  static void BunnyEars(MeshBuilder& b);
  static void Santa(MeshBuilder& b);
  static void Viking(MeshBuilder& b);
  static void Wizard(MeshBuilder& b);
  static void DevilHorns(MeshBuilder& b);
  static void Halo(MeshBuilder& b);
  static void Crown(MeshBuilder& b);
  // A horn from `base` curving along `direction` then upwards, in a few tapering segments.
  static void Horn(MeshBuilder& b, Vec3 base, Vec3 direction, float radius, float length);
};

}  // namespace ch
