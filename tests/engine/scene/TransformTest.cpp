#include "RuntimeFixture.h"

namespace ch::test {
namespace {

Mat4 Expected(const Transform& t) {
  const Mat4 local = glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                     glm::scale(Mat4(1.0f), t.localScale());
  return t.parent() ? Expected(*t.parent()) * local : local;
}

Quat ExpectedRotation(const Transform& t) {
  return t.parent() ? ExpectedRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

class TransformCache : public RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    root = &runtime->CreateObject("Root")->transform();
    middle = &runtime->CreateObject("Middle")->transform();
    leaf = &runtime->CreateObject("Leaf")->transform();
    middle->SetParent(root, false);
    leaf->SetParent(middle, false);
    root->SetLocalPosition(Vec3(1, 2, 3));
    middle->SetLocalRotation(Euler(0, 90, 0));
    leaf->SetLocalPosition(Vec3(0, 0, 2));
    leaf->SetLocalScale(Vec3(2));
  }
  // An object beside the others, placed and turned unlike any of them.
  Transform& Other() {
    Transform& other = runtime->CreateObject("Other")->transform();
    other.SetLocalPosition(Vec3(-5, 0, 0));
    other.SetLocalRotation(Euler(0, -30, 0));
    return other;
  }
  Transform* root = nullptr;
  Transform* middle = nullptr;
  Transform* leaf = nullptr;
};

struct Edit {
  const char* name;
  void (*apply)(Transform& root, Transform& middle, Transform& leaf, Transform& other);
};

const Edit kEdits[] = {
    {"RootMoves", [](Transform& r, Transform&, Transform&, Transform&) {
         r.SetLocalPosition(r.localPosition() + Vec3(4, 0, 0)); }},
    {"MiddleTurns", [](Transform&, Transform& m, Transform&, Transform&) { m.SetLocalRotation(Euler(30, 0, 0)); }},
    {"MiddleGrows", [](Transform&, Transform& m, Transform&, Transform&) {
         m.SetLocalScale(Vec3(m.localScale().x, 3, m.localScale().z)); }},
    {"LeafMoves", [](Transform&, Transform&, Transform& l, Transform&) {
         l.SetLocalPosition(Vec3(l.localPosition().x, l.localPosition().y, -1)); }},
    // The middle is worked out again in between, while the leaf is still marked from the first move.
    {"RootMovesTwiceWithTheMiddleReadBetween",
     [](Transform& r, Transform& m, Transform&, Transform&) {
       r.SetLocalPosition(Vec3(4, 0, 0));
       m.localToWorld();
       r.SetLocalPosition(Vec3(8, 0, 0));
     }},
    {"RootTurns", [](Transform& r, Transform&, Transform&, Transform&) { r.SetLocalRotation(Euler(0, 0, 60)); }},
    {"LeafTurns", [](Transform&, Transform&, Transform& l, Transform&) { l.SetLocalRotation(Euler(10, 20, 30)); }},
    // The leaf's rotation is worked out again while its matrix is still marked from the move.
    {"RootMovesThenTurnsWithTheLeafRotationReadBetween",
     [](Transform& r, Transform&, Transform& l, Transform&) {
       r.SetLocalPosition(Vec3(4, 0, 0));
       l.rotation();
       r.SetLocalRotation(Euler(0, 0, 60));
     }},
    // And the other way round: the matrices are rebuilt while the rotations are still marked.
    {"MiddleTurnsTwiceWithTheLeafMatrixReadBetween",
     [](Transform&, Transform& m, Transform& l, Transform&) {
       m.SetLocalRotation(Euler(30, 0, 0));
       l.localToWorld();
       m.SetLocalRotation(Euler(0, 45, 0));
     }},
    {"LeafChangesParent", [](Transform&, Transform&, Transform& l, Transform& o) { l.SetParent(&o, false); }},
    {"LeafLeavesItsParent", [](Transform&, Transform&, Transform& l, Transform&) { l.SetParent(nullptr, false); }},
};

class TransformEdit : public TransformCache, public ::testing::WithParamInterface<Edit> {};

// Whatever changes above or at an object, its world matrix follows at the next read.
TEST_P(TransformEdit, IsSeenByTheWorldMatrixBelow) {
  Transform& other = Other();
  const Mat4 before = leaf->localToWorld();
  const std::uint64_t version = leaf->worldVersion();
  GetParam().apply(*root, *middle, *leaf, other);
  EXPECT_EQ(leaf->localToWorld(), Expected(*leaf));
  EXPECT_NE(leaf->localToWorld(), before);
  EXPECT_NE(leaf->worldVersion(), version);
}

// The world rotation and the way back into local space, both read before the change, follow
// it too, to the bit of working them out afresh.
TEST_P(TransformEdit, IsSeenByTheRotationAndTheInverseBelow) {
  Transform& other = Other();
  const Vec3 point(3, -1, 2);
  leaf->rotation();
  leaf->InverseTransformPoint(point);
  GetParam().apply(*root, *middle, *leaf, other);
  EXPECT_TRUE(SameBits(leaf->rotation(), ExpectedRotation(*leaf)));
  const Vec3 local = leaf->InverseTransformPoint(point);
  EXPECT_TRUE(SameBits(local, Vec3(glm::inverse(Expected(*leaf)) * Vec4(point, 1.0f))));
}

// A world rotation set before the change and asked again after it, then another one: each time
// the leaf gets the local rotation worked out afresh from its parent's rotation now.
TEST_P(TransformEdit, IsSeenByAWorldRotationAskedAgain) {
  Transform& other = Other();
  const Quat asked = glm::normalize(Quat(0.9f, -0.3f, 0.2f, 0.1f));
  const Quat next = glm::normalize(Quat(0.7f, 0.1f, -0.7f, 0.1f));
  leaf->SetRotation(asked);
  GetParam().apply(*root, *middle, *leaf, other);
  for (const Quat& world : {asked, next}) {
    leaf->SetRotation(world);
    const Quat fresh = leaf->parent() ? glm::normalize(glm::inverse(ExpectedRotation(*leaf->parent())) * world) : world;
    EXPECT_TRUE(SameBits(leaf->localRotation(), fresh));
  }
}

INSTANTIATE_TEST_SUITE_P(Edits, TransformEdit, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransformCache, KeepsItsVersionWhileNothingChanges) {
  const std::uint64_t version = leaf->worldVersion();
  leaf->SetLocalPosition(leaf->localPosition());  // written again, unchanged
  root->SetLocalScale(Vec3(1.0f));
  EXPECT_EQ(leaf->worldVersion(), version);
  EXPECT_EQ(leaf->localToWorld(), Expected(*leaf));
}

TEST_F(TransformCache, GivesPointsInTheMovedSpace) {
  EXPECT_LT(Distance(leaf->position(), Vec3(1 + 2, 2, 3)), 1e-5f);
  root->SetLocalPosition(Vec3(0));
  EXPECT_LT(Distance(leaf->position(), Vec3(2, 0, 0)), 1e-5f);
  EXPECT_LT(Distance(leaf->InverseTransformPoint(Vec3(2, 0, 0)), Vec3(0)), 1e-5f);
}

}  // namespace
}  // namespace ch::test
