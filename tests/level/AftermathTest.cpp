// Bodies, the report scene's crew, the eject scene and the way back to the level.
#include "LevelFixture.h"
#include "level/CharReport.h"
#include "level/DieObj.h"
#include "level/FlyEject.h"
#include "support/CaseName.h"

namespace ch::test {
namespace {

// Starts from a hidden body, so Active has to switch the object on as well as colour it.
TEST_F(LevelFixture, ABodyShownTwiceIsColouredAgainAndItsBloodGrowsAgain) {
  DieObj* body = SpawnWith<DieObj>("body", Vec3(1, kFloor, 1));
  body->gameObject().SetActive(false);
  // Read before Active, as the growth is measured from this size.
  const Vec3 pool = body->blood->transform().localScale();
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  body->Active(red);
  EXPECT_TRUE(body->gameObject().activeSelf());
  EXPECT_TRUE(body->bodyRender->gameObject().activeSelf());
  for (Renderer* r : {body->bodyRender.get(), body->bodyRender_1.get(), body->backPack.get(), body->backPack_1.get()})
    EXPECT_EQ(r->sharedMaterials()[0]->GetColor("_Color"), red);
  // Just the first material slot takes the body's colour; the second keeps its own.
  EXPECT_EQ(body->bodyRender->sharedMaterials()[1]->GetColor("_Color"), Color::White());
  // By now the body has changed over: bodyRender and backPack_1 are hidden, while bodyRender_1 and
  // backPack stay visible.
  Seconds(0.25f);
  EXPECT_FALSE(body->bodyRender->gameObject().activeSelf());
  EXPECT_FALSE(body->backPack_1->gameObject().activeSelf());
  EXPECT_TRUE(body->bodyRender_1->gameObject().activeSelf());
  EXPECT_TRUE(body->backPack->gameObject().activeSelf());
  Seconds(0.8f);
  // After 1.05 seconds in all, the pool has grown to 1.3 times its size.
  EXPECT_LT(Distance(body->blood->transform().localScale(), pool * 1.3f), 1e-4f);
  body->Active(blue);
  EXPECT_EQ(body->bodyRender_1->sharedMaterial()->GetColor("_Color"), blue);
  Seconds(1.05f);
  // The second growth starts from the size already reached: 1.3 * 1.3 = 1.69.
  EXPECT_LT(Distance(body->blood->transform().localScale(), pool * 1.69f), 1e-4f);
  // The shared asset is still white after two colourings, so the renderers must tint copies of
  // their own; otherwise one body's colour would spread to others using the material.
  EXPECT_EQ(AssetStore::Get().Find<Material>("crew_color")->GetColor("_Color"), Color::White());
}

// With isActive and color set before its first frame, the body shows itself without a call to
// Active.
TEST_F(LevelFixture, APlacedBodyShowsItselfInItsColour) {
  DieObj* body = SpawnWith<DieObj>("body", Vec3(1, kFloor, 1));
  body->isActive = true;
  body->color = Color{0.5f, 0.2f, 0.9f, 1};
  Frames(1);
  EXPECT_EQ(body->bodyRender_1->sharedMaterial()->GetColor("_Color"), body->color);
  Seconds(0.3f);
  EXPECT_FALSE(body->bodyRender->gameObject().activeSelf());
}

class ReportScene : public LevelFixture {
 protected:
  void SetUp() override {
    // Must come first, since it creates the runtime that the scene is loaded into.
    LevelFixture::SetUp();
    ASSERT_TRUE(runtime->LoadSceneNow("ReportScene"));
    Frames(1);
  }
  // The name must exist in the scene, because the result of Find is used without a check.
  CharReport* Character(const char* name) const { return runtime->Find(name)->GetComponent<CharReport>(); }
};

// Type 1 sets "Scare" and any other type sets "Surprise", so each character has exactly one of the
// two.
TEST_F(ReportScene, EachCharacterReactsByItsKind) {
  const auto crew = runtime->FindAll<CharReport>();
  ASSERT_GE(crew.size(), 3u);
  for (const CharReport* c : crew) {
    EXPECT_EQ(c->bodyAnimator->GetBool("Scare"), c->typeScare == 1) << c->gameObject().name;
    EXPECT_EQ(c->bodyAnimator->GetBool("Surprise"), c->typeScare != 1) << c->gameObject().name;
  }
}

// The main character's renderer must point at the asset itself and own no copies, while a
// crewmate's materials carry its `color`.
TEST_F(ReportScene, TheMainCharacterKeepsItsMaterials) {
  const CharReport* main = Character("Killer");
  ASSERT_TRUE(main->isMain);
  EXPECT_EQ(main->bodyRender->sharedMaterials()[0], AssetStore::Get().Find<Material>("player_color"));
  EXPECT_EQ(main->bodyRender->ownedCopies(), 0u);
  const CharReport* crewmate = Character("CrewGreen");
  EXPECT_EQ(crewmate->bodyRender->sharedMaterials()[0]->GetColor("_Color"), crewmate->color);
  EXPECT_EQ(crewmate->backPack->sharedMaterial()->GetColor("_Color"), crewmate->color);
}

TEST_F(ReportScene, ThePanelIsShownAndHiddenByItsControls) {
  CharReport* c = Character("Reporter");
  GameObject& panel = c->canvasHUD->gameObject();
  c->ShowHUD();
  EXPECT_TRUE(panel.activeSelf());
  // Despite its name, this call hides the panel.
  c->ShowHUDAnswer();
  EXPECT_FALSE(panel.activeSelf());
  // Shown again so that HideHUD has something to hide.
  c->ShowHUD();
  c->HideHUD();
  EXPECT_FALSE(panel.activeSelf());
}

class Retrying : public LevelFixture, public ::testing::WithParamInterface<const char*> {};

// The current level is set before the scene loads, and the frame before the tap lets the button be
// laid out, so that its centre on the screen is known.
TEST_P(Retrying, RetryPlaysTheCurrentLevelAgain) {
  game->currentLevel = 1;
  ASSERT_TRUE(runtime->LoadSceneNow(GetParam()));
  Frames(1);
  auto* retry = runtime->Find("RetryButton")->GetComponent<RectTransform>();
  TapScreen(UiLayout::ScreenCenter(*retry));
  EXPECT_EQ(runtime->sceneName(), "Level_1");
}

INSTANTIATE_TEST_SUITE_P(Aftermath, Retrying, ::testing::Values("ReportScene", "EjectScene"),
                         CaseName());

TEST_F(LevelFixture, TheEjectedCharacterSpinsSlidesAndTheCameraDrifts) {
  ASSERT_TRUE(runtime->LoadSceneNow("EjectScene"));
  auto* eject = runtime->FindAll<FlyEject>().front();
  Transform& camera = eject->camTransform->transform();
  // Taken before the first frame, so the measured drift covers all the camera's movement.
  const float startX = camera.position().x;
  Frames(1);
  // Each component of `vt` has to lie in 0..2 once the first frame has run.
  for (float v : {eject->vt.x, eject->vt.y, eject->vt.z}) {
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 2.0f);
  }
  EXPECT_TRUE(eject->cameraDrifting()) << "the drift starts right after the start";
  Frames(1);
  EXPECT_GT(Magnitude(eject->mRigidbody->angularVelocity()), 0.0f);
  Seconds(3.0f);
  // The slide ends at local x 0 within these 3 seconds.
  EXPECT_NEAR(eject->transform().localPosition().x, 0.0f, 1e-3f);
  // The camera drifts at 0.8 units a second: 2.4 for the 3 seconds, plus the share of the single
  // frame run before them.
  EXPECT_NEAR(camera.position().x - startX, 0.8f * (3.0f + kFrame), 0.02f);
}

}  // namespace
}  // namespace ch::test
