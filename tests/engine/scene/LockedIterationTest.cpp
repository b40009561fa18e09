/*
 * Checks that the runtime's lists survive being changed by the very hooks they are calling. Small
 * components and frame systems add components, leave their parent, leave the loop or ask for a
 * scene load from inside a hook, and the tests check that the others are neither skipped nor put
 * out of order. Further tests cover objects already marked for destruction, mass destruction and
 * components switched off and on again.
 */
#include <gmock/gmock.h>

#include "RuntimeFixture.h"

namespace ch::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Adds a Probe to its own object from Awake, as a layout adds the rect its children need.
class AddsInAwake : public Component {
 public:
  void Awake() override {
    // The label is set after AddComponent returns, yet the journal must begin with "added0:Awake",
    // so waking has to wait at least until the label is in place.
    for (int i = 0; i < 64; ++i) gameObject().AddComponent<Probe>()->label = "added" + std::to_string(i);
  }
};

// Removes itself from the frame loop, and adds another system, while the loop runs its hooks.
class LeavingSystem : public FrameSystem {
 public:
  explicit LeavingSystem(FrameSystem* joining) : joining_(joining) {}
  void BeginFrame() override {
    ++frames;
    // Takes out the system whose BeginFrame is running, so the pass must not lose its place for
    // the systems after it.
    Runtime::Get().RemoveSystem(this);
    if (joining_) Runtime::Get().AddSystem(joining_);
  }
  int frames = 0;

 private:
  FrameSystem* joining_;
};

class CountingSystem : public FrameSystem {
 public:
  void BeginFrame() override { ++beginFrames; }
  void Draw() override { ++draws; }
  int beginFrames = 0;
  int draws = 0;
};

// Calls LoadSceneNow from Update, which would free the objects the pass is walking.
class LoadsInUpdate : public Component {
 public:
  void Update() override { loaded = Runtime::Get().LoadSceneNow("Second"); }
  // Starts true, so a false afterwards proves that Update ran and the call failed.
  bool loaded = true;
};

// Leaves its parent as soon as it is enabled, as a popup that moves itself to the top canvas.
class LeavesParentOnEnable : public Component {
 public:
  void OnEnable() override { transform().SetParent(nullptr); }
};

class LockedIteration : public RuntimeFixture {};

TEST_F(LockedIteration, AChildLeavingItsParentWhileWakingSkipsNoSibling) {
  GameObject* parent = runtime->CreateObject("parent");
  // Switched off while the children are attached, so that they wake together in the SetActive call
  // below.
  parent->SetActive(false);
  runtime->CreateObject("leaver", &parent->transform())->AddComponent<LeavesParentOnEnable>();
  GameObject* sibling = runtime->CreateObject("sibling", &parent->transform());
  sibling->AddComponent<Probe>()->label = "sibling";
  // The leaver drops out of the child list during this walk. With a plain index the sibling would
  // slide from 1 to 0, and the next step, 1, would miss it.
  parent->SetActive(true);
  EXPECT_EQ(parent->transform().childCount(), 1);
  EXPECT_THAT(TakeJournal(), ElementsAre("sibling:Awake", "sibling:OnEnable"));
}

TEST_F(LockedIteration, ComponentsAddedInAwakeWakeAfterTheHooksRunningNow) {
  GameObject* o = runtime->CreateObject("grid");
  o->SetActive(false);
  o->AddComponent<AddsInAwake>();
  o->SetActive(true);
  auto journal = TakeJournal();
  // 64 probes with one Awake and one OnEnable each make 128 entries; the component count below is
  // 65 because it includes AddsInAwake itself.
  ASSERT_EQ(journal.size(), 128u) << "each added probe wakes once";
  EXPECT_EQ(journal.front(), "added0:Awake");
  EXPECT_EQ(journal.back(), "added63:OnEnable");
  EXPECT_EQ(o->components().size(), 65u);
  Frames(1);
  EXPECT_EQ(std::count(Probe::Journal().begin(), Probe::Journal().end(), "added63:Start"), 1);
}

TEST_F(LockedIteration, ASystemMayLeaveAndAnotherJoinDuringTheFrame) {
  CountingSystem joining;
  CountingSystem after;
  LeavingSystem leaving(&joining);
  runtime->AddSystem(&leaving);
  runtime->AddSystem(&after);
  Frames(1);
  EXPECT_EQ(after.beginFrames, 1) << "the system after the one that left still runs";
  EXPECT_EQ(joining.beginFrames, 0) << "a system added during a pass joins at the next";
  // BeginFrame and Draw are separate passes, so the newcomer misses the first and takes part in
  // the second within the same frame.
  EXPECT_EQ(joining.draws, 1);
  Frames(1);
  EXPECT_EQ(leaving.frames, 1);
  EXPECT_EQ(joining.beginFrames, 1);
  // These systems are locals, destroyed before the fixture's runtime, so they must be taken out
  // first; leaving has already removed itself.
  runtime->RemoveSystem(&joining);
  runtime->RemoveSystem(&after);
}

TEST_F(LockedIteration, LoadSceneNowInsideAFrameFailsAndSaysToUseLoadScene) {
  ASSERT_TRUE(runtime->LoadSceneNow("Probes"));
  auto* loader = runtime->CreateObject("loader")->AddComponent<LoadsInUpdate>();
  testing::internal::CaptureStderr();
  Frames(1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(loader->loaded);
  EXPECT_THAT(err, HasSubstr("call LoadScene"));
  EXPECT_EQ(runtime->sceneName(), "Probes");
  EXPECT_NE(runtime->Find("A"), nullptr);
}

TEST_F(LockedIteration, AComponentAddedToADestroyedObjectIsRefusedWithAMessage) {
  GameObject* o = runtime->CreateObject("doomed");
  runtime->Destroy(o);
  testing::internal::CaptureStderr();
  // AddComponent still returns an object that can be written to, although it never wakes.
  o->AddComponent<Probe>()->label = "late";
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_THAT(err, HasSubstr("add components in Start, or with Invoke"));
  Frames(1);
  EXPECT_TRUE(Probe::Journal().empty());
}

TEST_F(LockedIteration, DestroyingManyObjectsLeavesTheOthersInOrder) {
  std::vector<GameObject*> kept;
  GameObject* parent = runtime->CreateObject("parent");
  for (int i = 0; i < 3000; ++i) {
    GameObject* o = runtime->CreateObject("o" + std::to_string(i), i % 2 ? &parent->transform() : nullptr);
    Probe* p = o->AddComponent<Probe>();
    p->label = o->name;
    // Even numbers are roots and odd ones are children of parent. Destroying every sixth object
    // and the parent leaves the even numbers not divisible by 3: 1500 - 500 = 1000 roots, in
    // creation order.
    if (i % 2 == 0 && i % 3 != 0) kept.push_back(o);
  }
  for (int i = 0; i < 3000; i += 6) runtime->Destroy(runtime->Find("o" + std::to_string(i)));
  runtime->Destroy(parent);
  Frames(1);
  EXPECT_EQ(runtime->RootObjects(), kept);
  EXPECT_EQ(runtime->FindAll<Probe>().size(), kept.size());
}

// A disabled component skips every per-frame hook; enabling it again resumes them all.
struct PausedHook {
  const char* hook;
};

class DisabledComponent : public RuntimeFixture, public ::testing::WithParamInterface<PausedHook> {
 protected:
  long CountOf(const std::string& entry) {
    // Empties the journal, so each count covers only the frames since the last one.
    auto journal = TakeJournal();
    return std::count(journal.begin(), journal.end(), entry);
  }
};

TEST_P(DisabledComponent, GetsNoPerFrameHookUntilEnabledAgain) {
  ASSERT_TRUE(runtime->LoadSceneNow("Probes"));
  // Three frames last 0.05 s, enough for two fixed steps; a single frame would have none, and the
  // FixedUpdate case would fail the check below.
  Frames(3);
  const std::string entry = std::string("A:") + GetParam().hook;
  ASSERT_GT(CountOf(entry), 0);
  Probe* a = ProbeOn("A");
  a->SetEnabled(false);
  Frames(6);
  EXPECT_EQ(CountOf(entry), 0);
  a->SetEnabled(true);
  Frames(6);
  EXPECT_GT(CountOf(entry), 0);
}

INSTANTIATE_TEST_SUITE_P(Hooks, DisabledComponent,
                         ::testing::Values(PausedHook{"Update"}, PausedHook{"FixedUpdate"}, PausedHook{"LateUpdate"},
                                           PausedHook{"OnGUI"}),
                         [](const ::testing::TestParamInfo<PausedHook>& info) { return std::string(info.param.hook); });

}  // namespace
}  // namespace ch::test
