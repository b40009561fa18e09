#pragma once
#include <vector>

#include "level/Body.h"
#include "level/Crewmate.h"
#include "platform/scene.h"

namespace ch {

// From the broom level on, a body that lies in a living crewmate's way shows its broom marker
// until it is swept, so the player knows which bodies must go, and where they lie, before a
// crewmate walks into one. The crew's ways are looked at again every "checkSeconds" (default
// 0.5): a kill or a finished task changes who walks where. "routeWidth" (default 1.2) is how near
// a way must pass a body for its walker to find it.
class BodyMarkers : public Component {
 public:
  float checkSeconds = 0.5f;
  float routeWidth = 1.2f;

  void Start() override;
  void Update() override;
  void ReadFields(FieldReader& fields) override;

 private:
  // One leg of a crewmate's way, found in this check: its corners in wayCorners_.
  struct Leg {
    std::size_t walker, task;
    std::size_t begin, end;
  };

  void Check();
  bool InSomeWay(Vec3 place);
  bool InWayOf(std::size_t walker, const Crewmate& crewmate, Vec3 place);
  Leg LegOf(std::size_t walker, std::size_t task, Vec3 from, Vec3 to);
  bool LegPasses(const Leg& leg, Vec3 place) const;

  std::vector<Ref<Crewmate>> crew_;
  std::vector<Ref<Body>> bodies_;
  std::vector<Vec3> corners_;
  std::vector<Vec3> wayCorners_;
  std::vector<Leg> legs_;
  float nextCheck_ = 0;
};

}  // namespace ch
