#pragma once
// The maps' props and the basic solids. Sizes (units, origin, facing):
//   "vent_frame"  floor grate frame 0.9 x 0.7 around a dark hole, its top 0.04 above its origin
//   "vent_lid"    the grate lid 0.8 x 0.6, centred on its origin; it opens about kLidHinge
//   "door_frame"  posts and lintel around a 2-wide, 1.5-high doorway along x, standing on its origin
//   "door_panel"  one sliding panel 1 wide (x -0.5 to 0.5), 1.5 tall from its origin, 0.14 thick
//   "console"     task desk 0.8 wide, 0.95 tall, its screen towards -z
//   "floor_tile"  1 x 1, top face at its origin, 0.1 thick (stretch it for a room)
//   "wall"        1 x 1 x 1 standing on its origin (stretch it), lighter on top
//   "blood_pool"  a splat about 1 across lying on the floor
//   "coin"        the currency: a gold disc 1 across, upright, facing -z
//   "cube" (1), "sphere" (1 across), "cylinder" (1 across, 2 tall), "quad" (1 x 1, facing -z),
//   all centred on their origin and white, to be coloured by their material.
#include <memory>

#include "content/MeshBuilder.h"

namespace ch {

class PropMeshes {
 public:
  static constexpr Vec3 kLidHinge{0.0f, 0.0f, 0.3f};

  static std::unique_ptr<Mesh> VentFrame();
  static std::unique_ptr<Mesh> VentLid();
  static std::unique_ptr<Mesh> DoorFrame();
  static std::unique_ptr<Mesh> DoorPanel();
  static std::unique_ptr<Mesh> Console();
  static std::unique_ptr<Mesh> FloorTile();
  static std::unique_ptr<Mesh> Wall();
  static std::unique_ptr<Mesh> BloodPool();
  static std::unique_ptr<Mesh> Coin();
  static std::unique_ptr<Mesh> Cube();
  static std::unique_ptr<Mesh> Sphere();
  static std::unique_ptr<Mesh> Cylinder();
  static std::unique_ptr<Mesh> Quad();
};

}  // namespace ch
