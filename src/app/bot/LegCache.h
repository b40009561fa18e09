#pragma once
#include <cstddef>
#include <vector>

#include "platform/math.h"

namespace ch {

// Ways over the navigation mesh that the bot asks for again and again: the legs between
// consecutive task spots of each crewmate, kept until a door changes the mesh.
class LegCache {
 public:
  struct Leg {
    std::vector<Vec3> corners;  // start and end included
    bool reaches = false;       // false: the corners end at the nearest reachable point
    float length = 0;
  };

  // A new level with `crewCount` crewmates.
  void Reset(std::size_t crewCount);
  // A door opened or closed: every way may have changed.
  void Forget();
  // The way of crewmate `crew` from spot `toSpot` - 1 (at `from`) to spot `toSpot` (at `to`).
  const Leg& Between(std::size_t crew, std::size_t toSpot, Vec3 from, Vec3 to);
  // A way asked for once; valid until the next call.
  const Leg& Fresh(Vec3 from, Vec3 to);

 private:
  static void Find(Vec3 from, Vec3 to, Leg& leg);

  struct Slot {
    Leg leg;
    bool known = false;
  };
  std::vector<std::vector<Slot>> legs_;
  Leg fresh_;
};

}  // namespace ch
