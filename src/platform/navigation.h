#pragma once
// Navigation as game code sees it: the walkable floor, its obstacles and its doorways as scene
// data, agents that walk the navigation mesh built from them, and path queries for a bot.
//
// The mesh is built once when a scene has loaded, from the active NavFloor, NavObstacle and NavGate
// components. Agents move in the 0.02 s fixed steps; each step writes the agent's x/z and the
// floor height under it to its object's Transform and turns the object to face its movement.
#include <array>
#include <optional>
#include <vector>

#include "platform/scene.h"

namespace ch {

// What builds the mesh and walks the agents, as a frame system; the components below reach the
// one in the installed Services.
class NavigationWorld : public FrameSystem {};

// A box given in its object's own space (so the object's position, rotation and scale apply).
// Scene fields: "center" [x, y, z] (default 0, 0, 0) and "size" [x, y, z] (default 1, 1, 1).
class NavVolume : public Component {
 public:
  Vec3 center{0.0f};
  Vec3 size{1.0f};

  void ReadFields(FieldReader& fields) override;
  // The box's eight corners in world space.
  std::array<Vec3, 8> WorldCorners() const;
};

// Walkable floor: the top face of the box is where agents may walk. Floors that meet should
// overlap a little; a gap between two boxes is an edge the mesh keeps agents away from.
class NavFloor : public NavVolume {};

// Something agents walk around (a wall, a console, a crate). Its footprint, widened by the agent
// radius, is cut out of any floor that lies between an agent height below the box and its top.
class NavObstacle : public NavVolume {};

// A doorway: the floor inside the box (which must reach down to the floor) gets polygons of its
// own that can be closed and opened at run time without rebuilding the mesh. A closed gate blocks
// agents; paths go around it or end in front of it. Scene field "isOpen" (default true) gives the
// state the level starts with. Gates must exist when the scene is built; one placed later has no
// polygons to switch.
class NavGate : public NavVolume {
 public:
  void ReadFields(FieldReader& fields) override;
  void OnDestroy() override;
  bool isOpen() const { return open_; }
  void SetOpen(bool open);

 private:
  bool open_ = true;
};

// Walks its object over the navigation mesh towards a destination.
// Scene fields (all optional): "speed" (units/s, default 3.5), "acceleration" (units/s², default 8),
// "angularSpeed" (degrees/s the object turns towards its movement, default 720),
// "stoppingDistance" (units, default 0), "radius" (how far agents keep apart, default 0.3; the
// mesh itself keeps everyone 0.3 off walls), "isStopped" (default false).
class NavMeshAgent : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 8.0f;
  float angularSpeed = 720.0f;
  // The agent stops once it is this close to its destination (3D distance). When the destination
  // is off the mesh or cannot be reached, it walks to the nearest reachable point and stops there.
  float stoppingDistance = 0.0f;
  float radius = 0.3f;
  // True holds the agent where it is (velocity zero at once); false lets it walk on to its
  // destination. Applied from the next fixed step.
  bool isStopped = false;

  void ReadFields(FieldReader& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetDestination(Vec3 target);
  Vec3 destination() const { return destination_; }
  bool hasDestination() const { return hasDestination_; }
  // The current velocity; exactly zero while stopped, arrived, or off the mesh.
  Vec3 velocity() const { return isStopped ? Vec3(0.0f) : velocity_; }
  // The length of the way still to walk to the end of the current path (0 without a path).
  float remainingDistance() const { return remainingDistance_; }
  bool isOnNavMesh() const { return crowdIndex_ >= 0; }
  // Puts the agent at the mesh point nearest `position` at once; a destination it had stays
  // and it walks on to it from there. False when there is no mesh near the point.
  bool Warp(Vec3 position);

 private:
  friend class AgentCrowd;
  int crowdIndex_ = -1;
  bool hasDestination_ = false;
  Vec3 destination_{0.0f};
  Vec3 velocity_{0.0f};
  float remainingDistance_ = 0.0f;
};

// Queries on the current scene's navigation mesh; all fail softly when no mesh is built.
class NavMesh {
 public:
  static bool available();
  // The point of the mesh nearest `point`, or none when no mesh is near it.
  static std::optional<Vec3> NearestPoint(Vec3 point);
  // The corners of the shortest way from `from` to `to` (both moved onto the mesh first), start and
  // end included. True when the way reaches `to`'s mesh point; false when no mesh is near either
  // end (corners empty) or the way is blocked (corners lead to the nearest reachable point).
  static bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);
  static float PathLength(const std::vector<Vec3>& corners);
};

}  // namespace ch
