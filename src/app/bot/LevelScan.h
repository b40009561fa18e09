#pragma once
#include <vector>

#include "level/Body.h"
#include "level/Crewmate.h"
#include "level/Door.h"
#include "level/DoorBlocker.h"
#include "level/LevelManager.h"
#include "level/Player.h"
#include "level/Vent.h"
#include "platform/ui.h"

namespace ch {

// What the bot reads of a level scene, gathered once when the scene is there: the player, the
// crew, the vents, doors and bodies, and the screen's buttons. Everything is only read.
class LevelScan {
 public:
  // False when the scene has no level manager or no player.
  bool Gather();

  Ref<LevelManager> manager;
  Ref<Player> player;
  // In the order their kill buttons run: of two armed buttons, one tap makes the later one the
  // player's target.
  std::vector<Ref<Crewmate>> crew;
  std::vector<Ref<Vent>> vents;
  std::vector<Ref<Door>> doors;
  std::vector<Ref<DoorBlocker>> blockers;  // blockers[i] belongs to doors[i]; may be none
  std::vector<Ref<Body>> bodies;           // every body of the level, shown or not yet
  std::vector<Ref<Button>> buttons;
  // How close a crewmate's centre comes to a body's before it notices it.
  float findRadius = 1.0f;
  // How far from the player a crewmate, vent or body arms its button.
  float radarReach = 2.0f;
  // The layers the world buttons' taps look at.
  int worldLayers = 0;

  // The body a crewmate leaves, if its scene has one.
  Body* BodyOf(const Crewmate& crewmate) const;
  // A body's place as the crew notice it: the centre of its collider tagged "Body".
  static Vec3 BodyPlace(const Body& body);
  bool BodyShown(const Body& body) const { return body.gameObject().activeInHierarchy(); }
  // The points `beyond` in front of and behind a door's doorway.
  std::pair<Vec3, Vec3> DoorSides(std::size_t door, float beyond) const;

 private:
  void OrderCrewByButtons();
  void MeasureReaches();
};

}  // namespace ch
