#pragma once
// 3D physics as game code sees it: rigid bodies, box/sphere/capsule colliders, trigger contacts and
// ray casts. The app adds one PhysicsWorld (the Bullet world) to the runtime; it steps every 0.02 s
// after FixedUpdate and then reports trigger contacts to the components of the objects involved.
//
// Colliders without a Rigidbody on their object or an ancestor are static level geometry (they may
// still be moved through their Transform). Colliders below a Rigidbody move with it. Poses come from
// the Transforms before each step; a dynamic body writes its pose back to its Transform after it,
// and a Transform that game code moved meanwhile teleports its body.
//
// Trigger contacts: for each pair of colliders of which at least one is a trigger (two static ones
// excepted), OnTriggerEnter(other) once when they start touching and OnTriggerExit(other) once when
// they stop, after the step. Both colliders' objects get them, and so does the object of each
// collider's Rigidbody when that is another object. A collider that is disabled, deactivated or
// destroyed ends its contacts: both sides get OnTriggerExit after the next step (at the latest
// while the ending collider is destroyed), except objects that are destroyed or inactive by then.
// An exit caused by a destruction names a collider whose object reads destroyed() and is freed
// at the end of the frame: use it during the call, keep no pointer to it.
#include <cstdint>
#include <optional>
#include <span>

#include "platform/rendering.h"
#include "platform/scene.h"

namespace ch {

class Rigidbody;

// Scene fields of every collider (all optional):
//   "center"     [x, y, z] in the object's own space, default [0, 0, 0]
//   "isTrigger"  bool, default false: reports contacts instead of blocking bodies
// The object's scale applies to the collider's size.
class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule };

  const Vec3& center() const { return center_; }
  void SetCenter(Vec3 value) { SetField(center_, value); }
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value) { SetField(isTrigger_, value); }
  // Moves on whenever a field above or a kind's measure below changes, so the physics sync
  // skips a collider whose fields and Transform stand still without comparing them.
  std::uint64_t fieldsVersion() const { return fieldsVersion_; }

  virtual Shape shape() const = 0;
  // The enabled Rigidbody on this object or its nearest ancestor that has one; nullptr for static
  // geometry.
  Rigidbody* attachedRigidbody() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ReadFields(FieldReader& fields) override;

 protected:
  // Bit for bit: a value written again unchanged keeps the version, and -0 or NaN never fool it.
  template <typename T>
  void SetField(T& field, const T& value) {
    if (SameBits(field, value)) return;
    field = value;
    ++fieldsVersion_;
  }
  void NoteFieldsRead() { ++fieldsVersion_; }

 private:
  Vec3 center_{0.0f};
  bool isTrigger_ = false;
  std::uint64_t fieldsVersion_ = 1;
};

// Scene field (optional): "size" [x, y, z], default [1, 1, 1].
class BoxCollider : public Collider {
 public:
  const Vec3& size() const { return size_; }
  void SetSize(Vec3 value) { SetField(size_, value); }
  Shape shape() const override { return Shape::Box; }
  void ReadFields(FieldReader& fields) override;

 private:
  Vec3 size_{1.0f};
};

// Scene field (optional): "radius", default 0.5.
class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float value) { SetField(radius_, value); }
  Shape shape() const override { return Shape::Sphere; }
  void ReadFields(FieldReader& fields) override;

 private:
  float radius_ = 0.5f;
};

// Upright along the object's y axis. Scene fields (optional): "radius" (default 0.5) and "height"
// (end to end, caps included; default 2).
class CapsuleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float value) { SetField(radius_, value); }
  float height() const { return height_; }
  void SetHeight(float value) { SetField(height_, value); }
  Shape shape() const override { return Shape::Capsule; }
  void ReadFields(FieldReader& fields) override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

// Scene fields (all optional):
//   "mass"            float, default 1
//   "useGravity"      bool, default true
//   "isKinematic"     bool, default false: moved only through its Transform, pushes dynamic bodies
//   "freezeRotation"  bool, default false: never turned by contacts (a walking character stays
//                     upright); rotations set through the Transform still apply
// Velocities set here reach the body at the next step; read back, they are the step's result.
class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;

  Vec3 velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity);
  Vec3 angularVelocity() const { return angularVelocity_; }  // radians per second
  void SetAngularVelocity(Vec3 angularVelocity);
  // A turning kick, applied at the next step (nothing for a kinematic body).
  void AddTorqueImpulse(Vec3 impulse) { torqueImpulse_ += impulse; }

  // For the physics world. What game code asked for since the last step (cleared by taking it),
  // and the step's result.
  struct Requests {
    std::optional<Vec3> velocity, angularVelocity;
    Vec3 torqueImpulse{0.0f};
  };
  Requests TakeRequests();
  void StoreStepResult(Vec3 velocity, Vec3 angularVelocity);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ReadFields(FieldReader& fields) override;

 private:
  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
  Vec3 torqueImpulse_{0.0f};
  bool velocitySet_ = false;
  bool angularVelocitySet_ = false;
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
  Transform& transform() const { return collider->transform(); }
  Rigidbody* rigidbody() const { return collider->attachedRigidbody(); }
};

enum class QueryTriggers { Ignore, Collide };

// The physics world behind the components: the one in the installed Services.
class PhysicsWorld {
 public:
  virtual ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  static PhysicsWorld* current();

  virtual void AddCollider(Collider& collider) = 0;
  // Ends the collider's contacts; the other sides hear of it after the next step.
  virtual void RemoveCollider(Collider& collider) = 0;
  // The collider is about to be freed: ends its contacts and delivers every exit naming it now.
  virtual void ColliderDestroyed(Collider& collider) = 0;
  virtual void AddBody(Rigidbody& body) = 0;
  virtual void RemoveBody(Rigidbody& body) = 0;
  virtual bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers, RaycastHit& hit) = 0;
  virtual std::size_t RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers,
                                 std::span<RaycastHit> hits) = 0;

 protected:
  PhysicsWorld();
};

// A box in world space, lowest corner first.
struct RayReach {
  Vec3 min{0.0f};
  Vec3 max{0.0f};
};

// A run of ray casts against a world that stands still meanwhile: the world is brought up to
// date once, at the first cast, instead of before every cast. Move nothing while one is alive.
// A batch given a reach promises that its casts start and end inside that box: the world then
// also looks up once what stands there, and each such cast tests only that. Inside another batch,
// a batch is part of the outer one and the outer one's reach holds.
class RayBatch {
 public:
  RayBatch();
  explicit RayBatch(RayReach reach);
  ~RayBatch();
  RayBatch(const RayBatch&) = delete;
  RayBatch& operator=(const RayBatch&) = delete;
  // Whether casts run inside a batch now, and which batch (a new number for each outermost one).
  static bool active();
  static unsigned generation();
  // The reach of the batch running now, if it was given one.
  static std::optional<RayReach> reach();

 private:
  static void Open(std::optional<RayReach> reach);
};

class Physics {
 public:
  static constexpr int kAllLayers = ~0;
  // Colliders on this layer (the UI's, where world buttons keep their tap areas) are met by ray
  // casts only: they never touch anything, so no trigger contact ever names them.
  static constexpr int kRayOnlyLayer = 5;
  // The first collider along the ray within maxDistance whose object's layer is in layerMask
  // (bit n = layer n). Trigger colliders are hit unless told otherwise; a ray that starts inside a
  // collider does not hit that one. False (hit untouched) when nothing is hit or no world exists.
  static bool Raycast(const Ray& ray, float maxDistance, int layerMask, RaycastHit& hit,
                      QueryTriggers triggers = QueryTriggers::Collide);
  // Every collider that Raycast would hit were the ones before it not there: the nearest
  // hits.size() of them, nearest first. Returns how many it wrote (0 without a world).
  static std::size_t RaycastAll(const Ray& ray, float maxDistance, int layerMask, std::span<RaycastHit> hits,
                                QueryTriggers triggers = QueryTriggers::Collide);
};

}  // namespace ch
