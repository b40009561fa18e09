#pragma once
// The crew: the bean body and what is worn or held with it. The body, visor and backpack are
// modelled in the body's own space: origin between the feet, facing +z, kHeight tall, so they
// sit right when their objects are placed at the body's origin. Held things ("knife_hand",
// "broom") have their origin at the grip; hats hang from kHatAnchor (see HatMeshes).
#include <memory>

#include "content/MeshBuilder.h"

namespace ch {

class CrewMeshes {
 public:
  // "bean_body": submesh 0 is the body (its material's colour, or a skin texture painted over
  // the second material's colour), submesh 1 the visor, which keeps its own colour whatever
  // its material is.
  static std::unique_ptr<Mesh> Body();
  static std::unique_ptr<Mesh> Visor();
  static std::unique_ptr<Mesh> Backpack();
  // A backpack lying flat on the floor, origin under its middle.
  static std::unique_ptr<Mesh> BackpackLying();
  // "bean_lower_half": the lower half of a body, cut open; submesh 1 is the bone stub.
  static std::unique_ptr<Mesh> BodyHalf();
  // A gloved hand holding a knife that points along +z.
  static std::unique_ptr<Mesh> HandKnife();
  // A broom held at its top, its head on the floor 0.4 below the grip and 0.35 ahead.
  static std::unique_ptr<Mesh> Broom();

  // The suit texture's v at a height of the unscaled body (0 to 1): where a skin pattern must
  // paint to reach that height.
  static float SuitV(float height);

  static constexpr float kScale = 1.2f;  // the shapes below are drawn 1 tall, then scaled
  static constexpr float kHeight = 1.0f * kScale;
  static constexpr Vec3 kHatAnchor{0.0f, 1.15f, 0.0f};

 private:
  static void BodyShape(MeshBuilder& b);
  static void VisorShape(MeshBuilder& b);
};

}  // namespace ch
