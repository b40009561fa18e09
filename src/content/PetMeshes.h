#pragma once
// The pets, "pet_1" to "pet_10" in the order of the pet catalogue (chick, puppy, kitten, bunny,
// hamster, drone, ghost, dino, alien, dragon): small round animals about 0.4 tall, origin
// between the feet, facing +z.
#include <memory>

#include "content/MeshBuilder.h"

namespace ch {

class PetMeshes {
 public:
  static constexpr int kCount = 10;
  // The pet with this id (1 to kCount); any other id gives the empty "pet_0".
  static std::unique_ptr<Mesh> Make(int id);

 private:
  static void Chick(MeshBuilder& b);
  static void Puppy(MeshBuilder& b);
  static void Kitten(MeshBuilder& b);
  static void Bunny(MeshBuilder& b);
  static void Hamster(MeshBuilder& b);
  static void Drone(MeshBuilder& b);
  static void Ghost(MeshBuilder& b);
  static void Dino(MeshBuilder& b);
  static void Alien(MeshBuilder& b);
  static void Dragon(MeshBuilder& b);
  // Two eyes with a shine, on a head centred at `head` of radius `radius`.
  static void Eyes(MeshBuilder& b, Vec3 head, float radius, float spread = 0.38f);
  static void Feet(MeshBuilder& b, Color color, float spread, float size);
};

}  // namespace ch
