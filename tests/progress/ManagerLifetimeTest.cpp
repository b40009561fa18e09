/*
 * Checks which manager stays when a second one appears, and what becomes of the static slot when
 * the holder is destroyed. The tests run a frame before they look for objects that should be gone.
 */
#include "StartUpFixture.h"

namespace ch::test {
namespace {

using ManagerLifetime = StartUpFixture;

TEST_F(ManagerLifetime, ASecondObjectDontDestroyGoesAndTheFirstKeepsTheManagers) {
  BuildLoadingScene();
  GameObject* first = runtime->Find("Managers");
  GameObject* second = runtime->CreateObject("Managers");
  second->AddComponent<ObjectDontDestroy>();
  GameManager* secondGame = second->AddComponent<GameManager>();
  // The id is taken while the object lives. After the frame the pointer may no longer be followed,
  // but a lookup by id can still answer null.
  const ObjectId secondId = second->id();
  Frame();

  EXPECT_EQ(LookupObject(secondId), nullptr);
  EXPECT_TRUE(first->keptAcrossLoads());
  EXPECT_EQ(GameManager::Instance.get(), game);
  EXPECT_NE(GameManager::Instance.get(), secondGame);
}

TEST_F(ManagerLifetime, ASecondCopyOfEachManagerDestroysItsOwnObject) {
  BuildLoadingScene();
  Frame();
  GameObject* copies = runtime->CreateObject("Copies");
  GameObject* socialCopy = runtime->CreateObject("SocialCopy");
  copies->AddComponent<AdManager>();
  socialCopy->AddComponent<SocialManager>();
  const ObjectId copiesId = copies->id(), socialCopyId = socialCopy->id();
  Frame();
  EXPECT_EQ(LookupObject(copiesId), nullptr);
  EXPECT_EQ(LookupObject(socialCopyId), nullptr);
  // The copies must go without doing their work: still one initialisation and one ad subscriber.
  EXPECT_EQ(social.initCalls, 1);
  EXPECT_EQ(ads.subscriberCount(), 1u);
}

TEST_F(ManagerLifetime, OnlyTheGameManagerGivesUpItsSlotWhenDestroyed) {
  BuildLoadingScene();
  runtime->Destroy(runtime->Find("Managers"));
  Frame();
  EXPECT_FALSE(GameManager::Instance);
  GameObject* next = runtime->CreateObject("NextManagers");
  // The slot is filled within AddComponent, so no frame is needed before the check.
  GameManager* replacement = next->AddComponent<GameManager>();
  EXPECT_EQ(GameManager::Instance.get(), replacement);
}

}  // namespace
}  // namespace ch::test
