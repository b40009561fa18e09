// The world buttons: a tap's ray, the tag test that runs every armed button of a kind, and the
// owners that arm them: doors, vents and bodies.
#include <algorithm>
#include <cmath>

#include "LevelFixture.h"
#include "level/Body.h"
#include "level/ButtonKill.h"
#include "level/DieObj.h"
#include "level/Door.h"
#include "level/DoorBlocker.h"
#include "level/Vent.h"
#include "level/VentArrows.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

// Keeps the SetTrigger records in the order they were made, repeats included, so a test can
// compare a whole sequence and notice an extra trigger as well as a lacking one.
std::vector<std::string> TriggersOf(const Animator& animator) {
  std::vector<std::string> names;
  for (const AnimatorRecord& r : animator.history())
    if (r.change == AnimatorChange::SetTrigger) names.push_back(r.name);
  return names;
}

// Tests call Begin(), spawn their doors, vents, bodies or crew, and then call Play(), which
// finishes the level and starts it running. Its last two frames let the player's radar meet what
// stands near it, so buttons in reach are armed when Play() returns.
class ButtonFixture : public LevelFixture {
 protected:
  void Begin(int levelNumber = 1) {
    player = SpawnRoom(levelNumber);
  }
  void Play() {
    Built();
    Frames(1);
    Run();
    Frames(2);
  }
  // The crewmate's only task spot is where it already stands, so it has no walk to make and its
  // kill button stays near the place the test chose. The height in `at` goes to the spot alone;
  // the crewmate is put on the floor.
  Crewmate* StandingCrewmate(Vec3 at) {
    TaskObject* spot = SpawnSpot(at, 100.0f, 0.01f);
    return SpawnCrewmate(Vec3(at.x, kFloor, at.z), {spot});
  }
  // Only x and z of `at` are used, as the player keeps its own height. The two frames let old
  // contacts end and new ones begin before the test looks at a button.
  void Teleport(Vec3 at) {
    player->transform().SetPosition(Vec3(at.x, player->transform().position().y, at.z));
    Frames(2);
  }

  Player* player = nullptr;
};

struct TwoButtonsCase {
  const char* label;
  int tapped;
};

class TwoKillButtons : public ButtonFixture, public ::testing::WithParamInterface<TwoButtonsCase> {};

// A tap on either button runs both actions, and each writes player->target. The second crewmate's
// action comes later and overwrites the first, so the expected target is crew[1] in both cases,
// even when crew[0] was tapped.
TEST_P(TwoKillButtons, OneTapRunsBothAndTheLastRunWins) {
  Begin();
  Crewmate* crew[2] = {StandingCrewmate(Vec3(1.5f, 0, 1)), StandingCrewmate(Vec3(-1.5f, 0, 1))};
  LevelManager::Instance->numCrewmate = 2;
  Play();
  // Both must be armed for the result to mean anything: with only the second one armed, its
  // crewmate would end up as the target without any overwriting.
  ASSERT_TRUE(crew[0]->buttonKill->OnClick && crew[1]->buttonKill->OnClick);
  Tap(crew[GetParam().tapped]->buttonKill->transform().position());
  EXPECT_EQ(player->target.get(), &crew[1]->gameObject()) << "its button runs last in the frame";
}

INSTANTIATE_TEST_SUITE_P(Buttons, TwoKillButtons,
                         ::testing::Values(TwoButtonsCase{"TapOnTheFirst", 0}, TwoButtonsCase{"TapOnTheSecond", 1}),
                         [](const auto& info) { return std::string(info.param.label); });

// Where a press goes when an armed kill button is under it or near it: a press on the button is
// the button's (the joystick does not start), a press that starts the joystick elsewhere taps
// nothing even when it drags over the button, and a press on a HUD panel over the button taps
// nothing either.
struct PressCase {
  const char* label;
  bool startElsewhere;
  bool panelOver;
  bool kills;
};

class PressOverAButton : public ButtonFixture, public ::testing::WithParamInterface<PressCase> {
 protected:
  void CoverScreenWithPanel() {
    auto* canvas = runtime->CreateObject("Hud")->AddComponent<Canvas>();
    GameObject* panel = runtime->CreateObject("Panel", &canvas->transform());
    auto* rect = panel->AddComponent<RectTransform>();
    // Anchors from 0 to 1 with zero offsets stretch the panel over the whole canvas, so it covers
    // the button wherever that lands on the screen. The Image gives the press something to hit.
    rect->anchorMin = Vec2(0.0f);
    rect->anchorMax = Vec2(1.0f);
    rect->offsetMin = rect->offsetMax = Vec2(0.0f);
    panel->AddComponent<Image>();
  }
};

// Press, move and release each get a frame of their own, so the game sees three separate steps and
// the joystick can be checked between them. In the panel case the press is on the button's place
// too, and neither the joystick nor the button may take it.
TEST_P(PressOverAButton, GoesToOneThingOnly) {
  const PressCase& c = GetParam();
  Begin();
  Crewmate* crewmate = StandingCrewmate(Vec3(1.5f, 0, 1));
  Play();
  ASSERT_TRUE(crewmate->buttonKill->OnClick);
  if (c.panelOver) CoverScreenWithPanel();
  Frames(1);
  const Vec2 button(Camera::main()->WorldToScreenPoint(crewmate->buttonKill->transform().position()));
  input.Press(c.startElsewhere ? Vec2(100, 150) : button);
  input.NextFrame();
  Frames(1);
  EXPECT_EQ(joystick->steering(), c.startElsewhere) << "the joystick starts only away from the button";
  input.MoveTo(button);
  input.NextFrame();
  Frames(1);
  input.Release();
  input.NextFrame();
  Frames(1);
  // The target is compared only after the release, so a kill set off at any of the three steps is
  // seen.
  EXPECT_EQ(player->target.get() == &crewmate->gameObject(), c.kills);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PressOverAButton,
                         ::testing::Values(PressCase{"OnTheButton", false, false, true},
                                           PressCase{"JoystickDraggedOverTheButton", true, false, false},
                                           PressCase{"OnAPanelOverTheButton", false, true, false}),
                         [](const auto& info) { return std::string(info.param.label); });

struct ReachCase {
  const char* label;
  float distance;
  const char* tag;
  bool fires;
};

class TapReach : public LevelFixture, public ::testing::WithParamInterface<ReachCase> {};

// The box is 0.1 deep, so its near face is 0.05 closer than the case's distance: 98.95 for the one
// just in reach and 119.95 for the one too far. The 40 by 40 face leaves plenty of room around the
// middle. In the last case the component is still a ButtonKill, so only the tag differs.
TEST_P(TapReach, TheRayReachesAHundredUnitsAndTestsTheTag) {
  const ReachCase& c = GetParam();
  AddCamera(Vec3(0.0f));
  GameObject* object = runtime->CreateObject("Button");
  object->tag = c.tag;
  object->layer = 5;
  object->transform().SetLocalPosition(Vec3(0, 0, c.distance));
  object->AddComponent<BoxCollider>()->SetSize(Vec3(40, 40, 0.1f));
  object->GetComponent<BoxCollider>()->SetIsTrigger(true);
  auto* button = object->AddComponent<ButtonKill>();
  // The object's layer is an index, but the button's is a bit mask: index 5 becomes 1 << 5, which
  // is 32. Writing 5 here would select layers 0 and 2 instead.
  button->layer = 1 << 5;
  int runs = 0;
  button->OnClick.Set([&runs] { ++runs; });
  Frames(1);
  TapScreen(Vec2(360, 640));
  EXPECT_EQ(runs, c.fires ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TapReach,
                         ::testing::Values(ReachCase{"Near", 50, "ButtonKill", true},
                                           ReachCase{"JustInReach", 99, "ButtonKill", true},
                                           ReachCase{"TooFar", 120, "ButtonKill", false},
                                           ReachCase{"OtherTag", 50, "ButtonVent", false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The door starts open, so three taps give closed, open, closed. After each one the icon, the
// blocker, its gate and the panel colliders must agree with isOpen; the icon shows the opposite
// state, since it offers the next action.
TEST_F(ButtonFixture, ADoorTappedThreeTimesClosesOpensCloses) {
  Begin();
  Door* door = SpawnWith<Door>("door", Vec3(0, kFloor, 2.0f));
  auto* blocker = door->GetComponent<DoorBlocker>();
  Play();
  ASSERT_TRUE(door->buttonDoor->OnClick);
  EXPECT_EQ(door->buttonDoor->OnClick.count(), 1u);
  ASSERT_TRUE(door->spriteOpen && door->spriteClose && door->spriteOpen != door->spriteClose);
  EXPECT_EQ(door->icon->sprite, door->spriteClose) << "an open door offers to close";
  std::vector<bool> states;
  for (int i = 0; i < 3; ++i) {
    Tap(door->buttonDoor->transform().position());
    states.push_back(door->isOpen);
    EXPECT_EQ(door->icon->sprite, door->isOpen ? door->spriteClose : door->spriteOpen) << "the icon says what a tap does";
    EXPECT_EQ(blocker->blocking(), !door->isOpen);
    EXPECT_EQ(blocker->gate->isOpen(), door->isOpen);
    for (const Ref<Collider>& panel : blocker->panels) EXPECT_EQ(panel->enabled(), !door->isOpen);
  }
  EXPECT_EQ(states, (std::vector<bool>{false, true, false}));
  // The history holds the three taps' triggers and nothing before them, so a door that starts open
  // must not fire "Open" on its own.
  EXPECT_EQ(TriggersOf(*door->mAnimator), (std::vector<std::string>{"Close", "Open", "Close"}));
}

TEST_F(ButtonFixture, ADoorKeepsItsOneActionAndLeavingDisarmsIt) {
  Begin();
  Door* door = SpawnWith<Door>("door", Vec3(0, kFloor, 2.0f));
  Play();
  // The player is already in contact, so this offers the button a second time. The count staying
  // at 1 shows that the action is replaced; two actions would open and close the door in one tap.
  door->ShowVentButton();
  EXPECT_EQ(door->buttonDoor->OnClick.count(), 1u);
  // The door is at z = 2, so this puts the player ten units away and ends the contact.
  Teleport(Vec3(0, 0, -8));
  EXPECT_FALSE(door->buttonDoor->OnClick);
  EXPECT_FALSE(door->uiVentGroup->activeSelf());
}

class ClosedDoor : public ButtonFixture, public ::testing::WithParamInterface<bool> {};

// The quarter turn sets the door across the player's way along x. The limits lie on either side of
// it at x = 4: a blocked player stays short of 3.8, and a free one must get past 5.0, so stopping
// in the doorway fails the open case.
TEST_P(ClosedDoor, BlocksThePlayerOnlyWhileClosed) {
  const bool closed = GetParam();
  Begin();
  Door* door = SpawnWith<Door>("door", Vec3(4, kFloor, 0));
  door->transform().SetLocalRotation(Euler(0, 90, 0));
  Play();
  if (closed) {
    // CloseDoor() is called with isOpen already false, so the flag and the door's parts agree. The
    // crew test below does the same, and sets the flag to true before OpenDoor().
    door->isOpen = false;
    door->CloseDoor();
  }
  Hold(Vec2(1, 0));
  Seconds(1.5f);
  if (closed) EXPECT_LT(player->transform().position().x, 3.8f);
  else EXPECT_GT(player->transform().position().x, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ClosedDoor, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Closed" : "Open"); });

// The walls cover z from -5 to -1 and from 1 to 5, leaving a gap two units wide that the door
// fills. The crewmate starts at x = -5 and its only spot is at x = 5, so it has to go through the
// doorway to make progress.
TEST_F(LevelFixture, AClosedDoorHoldsTheCrewUntilItOpens) {
  SpawnFloor(0, 0, 20, 10);
  AddLevel(1);
  Spawn("wall", Vec3(0, kFloor + 0.65f, -3))->transform().SetLocalScale(Vec3(0.3f, 1.3f, 4));
  Spawn("wall", Vec3(0, kFloor + 0.65f, 3))->transform().SetLocalScale(Vec3(0.3f, 1.3f, 4));
  Door* door = SpawnWith<Door>("door", Vec3(0, kFloor, 0));
  door->transform().SetLocalRotation(Euler(0, 90, 0));
  door->isOpen = false;
  door->CloseDoor();
  TaskObject* spot = SpawnSpot(Vec3(5, 0, 0), 1.0f, 0.1f);
  Crewmate* crewmate = SpawnCrewmate(Vec3(-5, kFloor, 0), {spot});
  Built();
  Frames(1);
  Run();
  Seconds(6.0f);
  // The walls are 0.3 thick with their near face at x = -0.15, so -0.2 means still on the starting
  // side. The task figure of zero confirms that the spot was not worked from there.
  EXPECT_LT(crewmate->transform().position().x, -0.2f);
  EXPECT_FLOAT_EQ(LevelManager::Instance->currentPercentTask, 0.0f);
  door->isOpen = true;
  door->OpenDoor();
  // Returns as soon as the first progress shows; the 8 seconds are only the limit for the walk
  // through the opened door.
  EXPECT_TRUE(RunUntil([&] { return LevelManager::Instance->currentPercentTask > 0.0f; }, 8.0f));
}

// Vent a leads to b and c, and each of those leads only back to a. The order in a's list matters:
// index 0 is b and index 1 is c, and the arrows and OnClickChangeVent() use the same indices. The
// links are set before Play(), so the vents start with them in place.
class VentTrip : public ButtonFixture {
 protected:
  void SetUp() override {
    ButtonFixture::SetUp();
    Begin();
    a = SpawnWith<Vent>("vent", Vec3(1.5f, kFloor, 0));
    b = SpawnWith<Vent>("vent", Vec3(1.5f, kFloor, 12));
    c = SpawnWith<Vent>("vent", Vec3(12, kFloor, 0));
    a->ventNeighbour = {b, c};
    b->ventNeighbour = {a};
    c->ventNeighbour = {a};
    Play();
  }
  Vent* a = nullptr;
  Vent* b = nullptr;
  Vent* c = nullptr;
};

// Follows the player through a whole trip. Arrow1 stands for the second neighbour, c, as arrows
// count from 0; Arrow2 exists in the group but stays off because a has two neighbours.
TEST_F(VentTrip, InThroughOneVentAndOutAtTheSecondNeighbour) {
  ASSERT_EQ(a->buttonVent->OnClick.count(), 2u) << "one JumpVent and one OpenVent";
  Tap(a->buttonVent->transform().position());
  EXPECT_TRUE(player->IsInVent());
  EXPECT_FLOAT_EQ(player->transform().position().y, -0.5f);
  EXPECT_EQ(a->player.get(), player);
  EXPECT_EQ(TriggersOf(*a->mAnimator), std::vector<std::string>{"Open"});
  auto* arrow = a->uiVentGroup->transform().Find("Arrow1")->gameObject().GetComponent<RectTransform>();
  EXPECT_FALSE(a->uiVentGroup->transform().Find("Arrow2")->gameObject().activeSelf()) << "one arrow per neighbour";
  TapScreen(UiLayout::ScreenCenter(*arrow));
  // The vents hand the player over at the tap, while the player's position needs time to get
  // there, hence the wait before x and z are compared.
  EXPECT_EQ(c->player.get(), player);
  EXPECT_EQ(a->player.get(), nullptr);
  Seconds(0.6f);
  EXPECT_NEAR(player->transform().position().x, 12.0f, 1e-3f);
  EXPECT_NEAR(player->transform().position().z, 0.0f, 1e-3f);
  EXPECT_TRUE(player->IsInVent());
  EXPECT_FALSE(a->buttonVent->OnClick) << "the first vent's contact ended";
  // Arriving under c counts as a fresh contact, which arms its pair of actions. Without them the
  // next tap could not let the player out.
  ASSERT_EQ(c->buttonVent->OnClick.count(), 2u);
  Tap(c->buttonVent->transform().position());
  EXPECT_FALSE(player->IsInVent());
  EXPECT_FLOAT_EQ(player->transform().position().y, -0.113f);
  EXPECT_EQ(c->player.get(), nullptr);
  EXPECT_EQ(a->player.get(), nullptr);
  EXPECT_EQ(b->player.get(), nullptr);
}

// Checks activeInHierarchy() and not the arrow's own flag, so an arrow inside a hidden group does
// not count as shown. Empty entries in the list are skipped.
std::vector<RectTransform*> ShownArrows(const Vent& vent) {
  std::vector<RectTransform*> shown;
  for (const Ref<RectTransform>& arrow : vent.uiVentGroup->GetComponent<VentArrows>()->arrows)
    if (arrow && arrow->gameObject().activeInHierarchy()) shown.push_back(arrow.get());
  return shown;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with x = 0,
// width 10 and x = 10, the test 10 < 0 + 10 fails.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// No two of the vent's controls overlap on the screen: the button and every arrow shown.
void ExpectApart(const Vent& vent) {
  std::vector<Rect> rects{UiLayout::ScreenRect(*vent.buttonVent->GetComponent<RectTransform>())};
  for (RectTransform* arrow : ShownArrows(vent)) rects.push_back(UiLayout::ScreenRect(*arrow));
  // The inner loop starts past i, so each pair is compared once and no rectangle with itself.
  // Index 0 is the button, and the arrows follow.
  for (std::size_t i = 0; i < rects.size(); ++i)
    for (std::size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(Overlap(rects[i], rects[j])) << i << " and " << j;
}

// The same vent button leads in and out, so the second tap must undo the first: the arrows go away
// and both neighbours lose their highlight, while before the first tap only the button is offered.
TEST_F(VentTrip, TheWaysOutShowOnlyInsideWithTheirVentsHighlighted) {
  ASSERT_TRUE(a->uiVentGroup->activeSelf()) << "the vent button is offered";
  EXPECT_TRUE(ShownArrows(*a).empty()) << "no way out before the player is in";
  EXPECT_FALSE(b->highlight->activeSelf());
  Tap(a->buttonVent->transform().position());
  Frames(1);
  ASSERT_TRUE(player->IsInVent());
  EXPECT_EQ(ShownArrows(*a).size(), 2u);
  EXPECT_TRUE(b->highlight->activeSelf() && c->highlight->activeSelf());
  ExpectApart(*a);
  Tap(a->buttonVent->transform().position());
  Frames(1);
  ASSERT_FALSE(player->IsInVent());
  EXPECT_TRUE(ShownArrows(*a).empty());
  EXPECT_FALSE(b->highlight->activeSelf() || c->highlight->activeSelf());
}

// Two neighbours almost in one direction: their arrows would lie on each other, so they spread.
TEST_F(ButtonFixture, TwoWaysOutTheSameWaySpreadApart) {
  Begin();
  Vent* here = SpawnWith<Vent>("vent", Vec3(1.5f, kFloor, 0));
  Vent* near = SpawnWith<Vent>("vent", Vec3(1.8f, kFloor, 10));
  Vent* far = SpawnWith<Vent>("vent", Vec3(1.0f, kFloor, 18));
  // Seen from here, one neighbour is 0.3 to the right over 10 ahead and the other 0.5 to the left
  // over 18. That is about 0.06 radians between them, far too little for two arrows side by side.
  here->ventNeighbour = {near, far};
  Play();
  Tap(here->buttonVent->transform().position());
  Frames(1);
  ASSERT_EQ(ShownArrows(*here).size(), 2u);
  const auto* arrows = here->uiVentGroup->GetComponent<VentArrows>();
  EXPECT_GT(std::abs(arrows->AngleOf(0) - arrows->AngleOf(1)), 0.9f) << "spread by angle";
  ExpectApart(*here);
}

// With two neighbours the valid indices are 0 and 1, so 2 and -1 test just past both ends. The
// first call uses a valid index but has no player inside. HideInVent() puts the player in
// directly, so no tap is involved.
TEST_F(VentTrip, AnArrowDoesNothingWithoutAPlayerInsideOrOutOfRange) {
  a->OnClickChangeVent(0);
  EXPECT_EQ(b->player.get(), nullptr);
  a->HideInVent(player);
  a->OnClickChangeVent(2);
  a->OnClickChangeVent(-1);
  EXPECT_EQ(a->player.get(), player);
  EXPECT_EQ(c->player.get(), nullptr);
}

// The vent is at x = 1.5, so the player goes 9.5 units away and then comes back to 1.5. Leaving
// has to clear the pair: if it stayed, the return would leave four actions, and one tap would run
// JumpVent twice.
TEST_F(VentTrip, LeavingDisarmsAndComingBackArmsOnePair) {
  Teleport(Vec3(-8, 0, 0));
  EXPECT_FALSE(a->buttonVent->OnClick);
  EXPECT_FALSE(a->uiVentGroup->activeSelf());
  Teleport(Vec3(0, 0, 0));
  EXPECT_EQ(a->buttonVent->OnClick.count(), 2u);
  EXPECT_TRUE(a->uiVentGroup->activeSelf());
}

// The second place is about 1.1 units from the vent, still in reach. Moving from its middle to its
// side must neither end the contact nor start another one.
TEST_F(VentTrip, StandingOnTheVentStillGivesOneContact) {
  Teleport(Vec3(1.5f, 0, 0));
  EXPECT_EQ(a->buttonVent->OnClick.count(), 2u);
  Teleport(Vec3(0.5f, 0, 0.5f));
  EXPECT_EQ(a->buttonVent->OnClick.count(), 2u);
}

TEST_F(ButtonFixture, SteppingOverABodyKeepsItsBroomArmed) {
  Begin(20);
  GameObject* object = Spawn("body", Vec3(2, kFloor, 0));
  // Set before Play(), so the body is already active when the player's radar first meets it.
  object->GetComponent<DieObj>()->isActive = true;
  Body* body = object->GetComponent<Body>();
  Play();
  Teleport(Vec3(2, 0, 0));
  EXPECT_EQ(body->buttonBroom->OnClick.count(), 1u);
  Teleport(Vec3(0.5f, 0, 0));
  EXPECT_TRUE(body->buttonBroom->OnClick) << "the radar still touches it";
}

// Tests the single action in two ways: by offering the broom again during the same contact, and by
// leaving and coming back. The tap at the end shows that the action which remains still works and
// picks this body.
TEST_F(ButtonFixture, ABodysBroomActionIsReplacedNotAdded) {
  Begin(20);
  GameObject* object = Spawn("body", Vec3(2, kFloor, 0));
  object->GetComponent<DieObj>()->isActive = true;
  Body* body = object->GetComponent<Body>();
  Play();
  ASSERT_EQ(body->buttonBroom->OnClick.count(), 1u);
  body->ShowButtonBroom(player);
  EXPECT_EQ(body->buttonBroom->OnClick.count(), 1u);
  Teleport(Vec3(-8, 0, 0));
  EXPECT_FALSE(body->buttonBroom->OnClick);
  Teleport(Vec3(0, 0, 0));
  EXPECT_EQ(body->buttonBroom->OnClick.count(), 1u);
  Tap(body->canvasHUD->transform().position());
  EXPECT_EQ(player->targetBroom.get(), object);
}

// A game controller: A taps the nearest armed kill button before any vent, door or broom
// button; with no crewmate in reach it takes the vent, and B climbs back out.
TEST_F(ButtonFixture, GamepadATakesTheNearestKillFirstAndBLeavesAVent) {
  // The far crewmate is spawned first, about 2.2 units away against 1.4 for the near one, so
  // picking by spawn order would fail. Unlike a tap on the screen, A must run one button and not
  // all of that kind.
  Begin();
  Crewmate* far = StandingCrewmate(Vec3(-2.0f, 0, 1));
  Crewmate* near = StandingCrewmate(Vec3(1.0f, 0, 1));
  LevelManager::Instance->numCrewmate = 2;
  Vent* vent = SpawnWith<Vent>("vent", Vec3(0, kFloor, -2.0f));
  Play();
  ASSERT_TRUE(far->buttonKill->OnClick && near->buttonKill->OnClick && vent->buttonVent->OnClick);
  input.PressGamepad(GamepadButton::A);
  input.NextFrame();
  Frames(1);
  EXPECT_EQ(player->target.get(), &near->gameObject());
  EXPECT_FALSE(player->IsInVent());
  player->target = nullptr;
  // The trip out to z = -8 ends the old contacts, and the return starts new ones. At z = -2.3 the
  // vent is 0.3 away and the crewmates are about 3.5 and 3.9 away, so the vent is armed and the
  // kill buttons are not.
  Teleport(Vec3(0, 0, -8));
  Teleport(Vec3(0, 0, -2.3f));
  ASSERT_TRUE(vent->buttonVent->OnClick);
  ASSERT_FALSE(near->buttonKill->OnClick || far->buttonKill->OnClick) << "no crewmate in reach";
  input.PressGamepad(GamepadButton::A);
  input.NextFrame();
  Frames(1);
  ASSERT_TRUE(player->IsInVent());
  input.PressGamepad(GamepadButton::B);
  input.NextFrame();
  Frames(1);
  EXPECT_FALSE(player->IsInVent());
}

}  // namespace
}  // namespace ch::test
