#include "PhysicsFixture.h"

namespace ch::test {
namespace {

const Ray kForward{Vec3(0.0f), Vec3(0, 0, 1)};

// A unit box 10 ahead of a ray, below a holder at the ray's origin, and an empty object 5 ahead.
class ColliderFollow : public PhysicsFixture {
 protected:
  void SetUp() override {
    PhysicsFixture::SetUp();
    holder = Object("Holder", Vec3(0.0f));
    away = Object("Away", Vec3(0, 0, 5));
    box = Box(Object("Box", Vec3(0, 0, 10), holder), Vec3(1.0f));
    Frames(2);
  }
  float HitDistance() {
    RaycastHit hit;
    return Physics::Raycast(kForward, 100.0f, Physics::kAllLayers, hit) ? hit.distance : -1.0f;
  }
  GameObject* holder = nullptr;
  GameObject* away = nullptr;
  BoxCollider* box = nullptr;
};

struct Write {
  const char* name;
  void (*apply)(BoxCollider& box, Transform& holder, Transform& away);
  float distance;  // where the ray meets the box afterwards
};

const Write kWrites[] = {
    {"PositionWritten", [](BoxCollider& b, Transform&, Transform&) { b.transform().SetLocalPosition(Vec3(0, 0, 20)); },
     19.5f},
    {"PositionMemberWritten", [](BoxCollider& b, Transform&, Transform&) { const Vec3 p = b.transform().localPosition();
       b.transform().SetLocalPosition(Vec3(p.x, p.y, 20)); },
     19.5f},
    {"PositionSet", [](BoxCollider& b, Transform&, Transform&) { b.transform().SetPosition(Vec3(0, 0, 20)); }, 19.5f},
    {"Translated", [](BoxCollider& b, Transform&, Transform&) { b.transform().Translate(Vec3(0, 0, 10)); }, 19.5f},
    {"HolderMoved", [](BoxCollider&, Transform& h, Transform&) {
         h.SetLocalPosition(h.localPosition() + Vec3(0, 0, 10)); }, 19.5f},
    {"Turned", [](BoxCollider& b, Transform&, Transform&) { b.transform().SetLocalRotation(Euler(0, 45, 0)); },
     10.0f - 0.70710678f},
    {"TurnedBySet", [](BoxCollider& b, Transform&, Transform&) { b.transform().SetRotation(Euler(0, 45, 0)); },
     10.0f - 0.70710678f},
    {"Scaled", [](BoxCollider& b, Transform&, Transform&) { b.transform().SetLocalScale(Vec3(4)); }, 8.0f},
    {"HolderScaledAlongTheRay", [](BoxCollider&, Transform& h, Transform&) {
         h.SetLocalScale(Vec3(h.localScale().x, h.localScale().y, 2)); }, 19.0f},
    {"CenterMoved", [](BoxCollider& b, Transform&, Transform&) { b.SetCenter(Vec3(0, 0, 5)); }, 14.5f},
    {"SizeChanged", [](BoxCollider& b, Transform&, Transform&) { b.SetSize(Vec3(3)); }, 8.5f},
    {"MovedToAnotherParent", [](BoxCollider& b, Transform&, Transform& a) { b.transform().SetParent(&a, false); },
     14.5f},
};

void PrintTo(const Write& w, std::ostream* os) { *os << w.name; }

class ColliderFollowWrite : public ColliderFollow, public ::testing::WithParamInterface<Write> {};

// However the box or what holds it is changed, the world sees it where it is now: through the
// casts' own sync, and through a step's.
TEST_P(ColliderFollowWrite, MeetsTheBoxWhereTheWriteLeftIt) {
  ASSERT_NEAR(HitDistance(), 9.5f, 1e-4f);
  GetParam().apply(*box, holder->transform(), away->transform());
  EXPECT_NEAR(HitDistance(), GetParam().distance, 1e-4f) << "cast right after the write";
  Frames(2);
  EXPECT_NEAR(HitDistance(), GetParam().distance, 1e-4f) << "after steps";
}

INSTANTIATE_TEST_SUITE_P(Writes, ColliderFollowWrite, ::testing::ValuesIn(kWrites),
                         [](const auto& info) { return std::string(info.param.name); });

// The builders, open to the table below.
class ColliderMeasures : public PhysicsFixture {
 public:
  using PhysicsFixture::Box;
  using PhysicsFixture::Capsule;
  using PhysicsFixture::Object;
  using PhysicsFixture::Sphere;
};

// A collider's own measures, by its kind: a ray along z at height `rayHeight` meets a collider
// standing 10 ahead at `before`, and after the change at `after` (-1: misses it).
struct MeasureChange {
  const char* name;
  Collider* (*make)(ColliderMeasures& fixture, GameObject* object);
  void (*apply)(Collider& collider);
  float rayHeight;
  float before, after;
};

const MeasureChange kMeasureChanges[] = {
    {"BoxSize", [](ColliderMeasures& f, GameObject* o) -> Collider* { return f.Box(o, Vec3(1.0f)); },
     [](Collider& c) { static_cast<BoxCollider&>(c).SetSize(Vec3(1, 1, 3)); }, 0.0f, 9.5f, 8.5f},
    {"SphereRadius",
     [](ColliderMeasures& f, GameObject* o) -> Collider* { return f.Sphere(o, 0.5f); },
     [](Collider& c) { static_cast<SphereCollider&>(c).SetRadius(2); }, 0.0f, 9.5f, 8.0f},
    {"CapsuleRadius",
     [](ColliderMeasures& f, GameObject* o) -> Collider* { return f.Capsule(o, 0.5f, 2.0f); },
     [](Collider& c) { static_cast<CapsuleCollider&>(c).SetRadius(1); }, 0.0f, 9.5f, 9.0f},
    {"CapsuleHeight",
     [](ColliderMeasures& f, GameObject* o) -> Collider* { return f.Capsule(o, 0.5f, 2.0f); },
     [](Collider& c) { static_cast<CapsuleCollider&>(c).SetHeight(4); }, 1.2f, -1.0f, 9.5f},
};

void PrintTo(const MeasureChange& m, std::ostream* os) { *os << m.name; }

class ColliderMeasureChange : public ColliderMeasures, public ::testing::WithParamInterface<MeasureChange> {
 protected:
  float HitDistance() {
    RaycastHit hit;
    const Ray ray{Vec3(0, GetParam().rayHeight, 0), Vec3(0, 0, 1)};
    return Physics::Raycast(ray, 100.0f, Physics::kAllLayers, hit) ? hit.distance : -1.0f;
  }
};

// A change of any measure a kind has reaches the next cast, and the steps after it.
TEST_P(ColliderMeasureChange, MeetsTheColliderAtItsNewMeasure) {
  Collider* collider = GetParam().make(*this, Object("Measured", Vec3(0, 0, 10)));
  Frames(2);
  ASSERT_NEAR(HitDistance(), GetParam().before, 1e-4f);
  GetParam().apply(*collider);
  EXPECT_NEAR(HitDistance(), GetParam().after, 1e-4f) << "cast right after the change";
  Frames(2);
  EXPECT_NEAR(HitDistance(), GetParam().after, 1e-4f) << "after steps";
}

INSTANTIATE_TEST_SUITE_P(Measures, ColliderMeasureChange, ::testing::ValuesIn(kMeasureChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ch::test
