/*
 * Checks when objects and components wake, start, update and go, by loading fixture scenes,
 * running frames and comparing the journal that Probe hooks write as "label:Hook". TakeJournal
 * hands over the entries and empties the journal, so a bare call discards what the setup produced
 * and the next one shows only what followed. In the Probes scene the order is A, its child C, then
 * B; a second C, inactive at first, lies under B.
 */
#include <gmock/gmock.h>

#include "RuntimeFixture.h"

namespace ch::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Lifecycle : public RuntimeFixture {};

TEST_F(Lifecycle, LoadWakesEveryActiveObjectBeforeAnyStarts) {
  ASSERT_TRUE(runtime->LoadSceneNow("Probes"));
  EXPECT_THAT(TakeJournal(), ElementsAre("A:Awake", "A:OnEnable", "C:Awake", "C:OnEnable", "B:Awake", "B:OnEnable"));
  EXPECT_TRUE(ProbeOn("A")->peerFoundAtAwake) << "references resolve before any Awake";
  EXPECT_EQ(ProbeOn("A")->peer->name, "C");
  EXPECT_EQ(&ProbeOn("B")->peer->transform(), &runtime->Find("A")->transform());
}

TEST_F(Lifecycle, FrameRunsHooksInOrderAndFixedStepsByAccumulator) {
  ASSERT_TRUE(runtime->LoadSceneNow("Probes"));
  TakeJournal();
  Frames(1);  // 1/60 s: no whole fixed step yet
  EXPECT_THAT(TakeJournal(), ElementsAre("A:Start", "C:Start", "B:Start", "A:Update", "C:Update", "B:Update",
                                         "A:LateUpdate", "C:LateUpdate", "B:LateUpdate", "A:OnGUI", "C:OnGUI",
                                         "B:OnGUI"));
  // Fixed steps are 1/50 s long. The first frame banks 0.0167 s, too little for one; the second
  // raises that to 0.0333 s, which pays for one step and leaves 0.0133 s.
  Frames(1);
  auto second = TakeJournal();
  ASSERT_GE(second.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(second.begin(), second.begin() + 4),
              ElementsAre("A:FixedUpdate", "C:FixedUpdate", "B:FixedUpdate", "A:Update"));
}

TEST_F(Lifecycle, FiftyFixedStepsPerSecondWhateverTheFrameRate) {
  ASSERT_TRUE(runtime->LoadSceneNow("Probes"));
  // Sixty frames make one second, and the fiftieth step falls due exactly at its end, so rounding
  // that loses a sliver of time would give 49.
  Frames(60);
  auto journal = TakeJournal();
  long fixed = std::count(journal.begin(), journal.end(), "A:FixedUpdate");
  EXPECT_EQ(fixed, 50);
}

TEST_F(Lifecycle, DeactivationDisablesAndReactivationDoesNotWakeAgain) {
  ASSERT_TRUE(runtime->LoadSceneNow("Probes"));
  Frames(1);
  TakeJournal();
  GameObject* b = runtime->Find("B");
  b->SetActive(false);
  // No frame runs between SetActive and this check: the hook fires inside the call.
  EXPECT_THAT(TakeJournal(), ElementsAre("B:OnDisable"));
  Frames(1);
  EXPECT_EQ(std::count(Probe::Journal().begin(), Probe::Journal().end(), "B:Update"), 0);
  TakeJournal();
  b->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("B:OnEnable"));
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivatedAndStartsNextFrame) {
  ASSERT_TRUE(runtime->LoadSceneNow("Probes"));
  Frames(1);
  TakeJournal();
  // The lookup goes through B because A also has a child named C.
  runtime->Find("B")->transform().Find("C")->gameObject().SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("BC:Awake", "BC:OnEnable"));
  Frames(1);
  auto journal = TakeJournal();
  EXPECT_EQ(journal.front(), "BC:Start");
}

// The frame passes keep creation order even for a component that starts after later-made ones.
TEST_F(Lifecycle, ComponentsStartedLateStillRunInCreationOrder) {
  ASSERT_TRUE(runtime->LoadSceneNow("Probes"));
  GameObject* a = runtime->Find("A");
  // A and its child C miss the first frame, so only B starts in it. If the passes followed the
  // order of starting, the next frame would update B before A and C.
  a->SetActive(false);
  Frames(1);
  a->SetActive(true);
  TakeJournal();
  Frames(1);
  std::vector<std::string> updates;
  for (const std::string& entry : TakeJournal())
    if (entry.ends_with(":Update") || entry.ends_with(":Start")) updates.push_back(entry);
  EXPECT_THAT(updates, ElementsAre("A:Start", "C:Start", "A:Update", "C:Update", "B:Update"));
}

TEST_F(Lifecycle, DestroyedObjectGoesAtEndOfFrameAndItsRefsReadNone) {
  ASSERT_TRUE(runtime->LoadSceneNow("Probes"));
  Frames(1);
  TakeJournal();
  GameObject* a = runtime->Find("A");
  Ref<GameObject> ref(a);
  Ref<Probe> childProbe(a->transform().Find("C")->gameObject().GetComponent<Probe>());
  runtime->Destroy(a);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  EXPECT_EQ(runtime->Find("A"), nullptr) << "but no longer found";
  Frames(1);
  auto journal = TakeJournal();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "A:Update"), 0);
  // A child goes before its parent, and each is disabled before it is destroyed.
  EXPECT_THAT(std::vector<std::string>(journal.end() - 4, journal.end()),
              ElementsAre("C:OnDisable", "C:OnDestroy", "A:OnDisable", "A:OnDestroy"));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childProbe);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(Lifecycle, SlotReuseDoesNotReviveOldRefs) {
  GameObject* first = runtime->CreateObject("first");
  Ref<GameObject> old(first);
  runtime->Destroy(first);
  // A destroyed object keeps its slot until the frame ends, so this frame has to run before the
  // slot can be reused.
  Frames(1);
  GameObject* second = runtime->CreateObject("second");
  // Both ids now share an index, so the index alone cannot tell whether a Ref is still current.
  EXPECT_EQ(second->id().index, old.id().index) << "the slot is reused";
  EXPECT_FALSE(old);
}

TEST_F(Lifecycle, SceneLoadKeepsMarkedObjectsAndWakesTheNewScene) {
  ASSERT_TRUE(runtime->LoadSceneNow("Probes"));
  Frames(1);
  runtime->KeepAcrossLoads(runtime->Find("A"));
  // LoadScene only queues the change: D wakes during the next frame, after the journal has been
  // emptied below.
  runtime->LoadScene("Second");
  TakeJournal();
  Frames(1);
  auto journal = TakeJournal();
  EXPECT_EQ(runtime->sceneName(), "Second");
  EXPECT_NE(runtime->Find("A"), nullptr);
  EXPECT_EQ(runtime->Find("B"), nullptr);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "B:OnDestroy"), journal.end());
  EXPECT_EQ(std::find(journal.begin(), journal.end(), "A:OnDestroy"), journal.end());
  EXPECT_THAT(std::vector<std::string>(journal.end() - 2, journal.end()), ElementsAre("D:Awake", "D:OnEnable"));
}

TEST_F(Lifecycle, TemplateInstancesTakeOverridesAndResolvePathsInTheirOwnFile) {
  ASSERT_TRUE(runtime->LoadSceneNow("WithTemplate"));
  GameObject* p1 = runtime->Find("P1");
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(p1->transform().position(), Vec3(1, 2, 3));
  Probe* root = p1->GetComponent<Probe>();
  Probe* inner = p1->transform().Find("Inner")->gameObject().GetComponent<Probe>();
  EXPECT_EQ(root->label, "p1");
  // The same field can reach different scopes: root's peer is the Inner of this very instance,
  // while inner's peer is Target, found in the loaded scene.
  EXPECT_EQ(root->peer.get(), &p1->transform().Find("Inner")->gameObject());
  EXPECT_EQ(inner->label, "inner");
  EXPECT_EQ(inner->peer.get(), runtime->Find("Target"));
}

TEST_F(Lifecycle, InstantiateBuildsAndWakesATemplateAtRunTime) {
  ASSERT_TRUE(runtime->LoadSceneNow("Second"));
  // Drops the entries of the scene's own objects. Instantiate wakes the copy within the call, and
  // the check below accepts no other entries.
  TakeJournal();
  GameObject* made = runtime->Instantiate(*AssetStore::Get().Find<ObjectTemplate>("pair"), nullptr);
  ASSERT_NE(made, nullptr);
  EXPECT_THAT(TakeJournal(), ElementsAre("root:Awake", "root:OnEnable", "inner:Awake", "inner:OnEnable"));
  EXPECT_EQ(made->GetComponent<Probe>()->peer.get(), &made->transform().Find("Inner")->gameObject());
}

}  // namespace
}  // namespace ch::test
