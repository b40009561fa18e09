/*
 * Calls GameManager's methods directly and checks both its fields and what reached the prefs. No
 * test here runs a frame, so a result has to be in place when the call returns. The prefs keep a
 * log of writes and flushes, which lets a test check their order, or that there were none. Only
 * the bonus bar tests build a level UI; the others work without one.
 */
#include "StartUpFixture.h"

namespace ch::test {
namespace {

// GameManager on its own, with lists set in code; no start-up sequence runs.
class GameManagerOps : public StartUpFixture {
 protected:
  // The base SetUp comes first because it makes the runtime that creates the object.
  void SetUp() override {
    StartUpFixture::SetUp();
    game = runtime->CreateObject("Managers")->AddComponent<GameManager>();
  }
  // Each item gets id 1 and price 100, so tests can tell records apart only by name, lock, video
  // count or position.
  static std::shared_ptr<ItemData> Item(const std::string& name, bool unlocked, int numAds) {
    return std::make_shared<ItemData>(ItemData{1, name, unlocked, 100, numAds, 0});
  }
  // A level's UI with the bonus bar and the claim button.
  UIManager* BuildLevelUI() {
    GameObject* canvas = runtime->CreateObject("Canvas");
    UIManager* ui = canvas->AddComponent<UIManager>();
    ui->slideBonus = runtime->CreateObject("BonusBar", &canvas->transform())->AddComponent<Slider>();
    GameObject* claim = runtime->CreateObject("Claim", &canvas->transform());
    ui->claimGacha = claim->AddComponent<Button>();
    // The claim button starts hidden, so finding it active later proves that the full bar showed
    // it.
    claim->SetActive(false);
    return ui;
  }
};

TEST_F(GameManagerOps, FullBonusBarEmptiesCallsTheUIAndStoresZero) {
  UIManager* ui = BuildLevelUI();
  // 80 + 20 is exactly 100, so reaching the limit already counts as full.
  game->processBonus = 80;
  game->GetProcessBonus(20);
  EXPECT_EQ(game->processBonus, 0);
  // With -1 as the default, a stored 0 can be told from a key that was never written.
  EXPECT_EQ(prefs.GetInt("Bonus", -1), 0);
  EXPECT_FALSE(ui->slideBonus->gameObject().activeSelf());
  EXPECT_TRUE(ui->claimGacha->gameObject().activeSelf());
  // The zero must already be flushed when the call returns, without waiting for a later SaveInfo.
  EXPECT_EQ(prefs.unflushedWrites(), 0);
}

TEST_F(GameManagerOps, BonusBarBelowFullOnlyMovesOn) {
  UIManager* ui = BuildLevelUI();
  // 40 + 20 = 60 stays below 100, so the bar keeps its value and the claim button stays hidden.
  game->processBonus = 40;
  game->GetProcessBonus(20);
  EXPECT_EQ(prefs.GetInt("Bonus"), 60);
  EXPECT_FALSE(ui->claimGacha->gameObject().activeSelf());
}

TEST_F(GameManagerOps, MoneyIsAddedAndStored) {
  game->currentMoney = 120;
  game->GetMoney(500);
  EXPECT_EQ(prefs.GetInt("Money"), 620);
}

// The whole log is compared, so adding, dropping or moving a write in SaveInfo means changing this
// list. The values all differ, which exposes two fields that are swapped; the kind Hat is stored
// as 1. One flush at the end covers the eight writes.
TEST_F(GameManagerOps, SaveInfoWritesTheProgressInItsOrderThenFlushes) {
  game->currentMoney = 5;
  game->currentLevel = 12;
  game->processBonus = 40;
  game->currentItemBonus = "Crown";
  game->currentTypeItem = TypeItem::Hat;
  game->currentHat = 2;
  game->currentSkin = 3;
  game->currentPet = 4;
  game->SaveInfo();
  EXPECT_EQ(prefs.log(), (std::vector<std::string>{"SetInt Money 5", "SetInt Level 12", "SetInt Bonus 40",
                                                   "SetString CurrentItemBonus Crown", "SetInt CurrentTypeBonus 1",
                                                   "SetInt Hat 2", "SetInt Skin 3", "SetInt Pet 4", "Flush"}));
}

TEST_F(GameManagerOps, TexturesAreFoundByNameNotByPosition) {
  // The order is shuffled on purpose: position 7 holds "6" and position 0 holds "3", so a lookup
  // by index would return the wrong texture.
  for (const char* name : {"3", "7", "0", "1", "2", "4", "5", "6", "8", "9"})
    game->listTextureSkin.push_back(AssetStore::Get().Find<Texture>(name));
  ASSERT_EQ(game->listTextureSkin[7]->name, "6");
  ASSERT_NE(game->GetTexture(7), nullptr);
  EXPECT_EQ(game->GetTexture(7)->name, "7");
  EXPECT_EQ(game->GetTexture(0)->name, "0");
  EXPECT_EQ(game->GetTexture(12), nullptr);
}

TEST_F(GameManagerOps, SpritesComeFromTheAtlasOfTheirKind) {
  auto* crown = AssetStore::Get().Find<Sprite>("test/crown");
  auto* crownBlack = AssetStore::Get().Find<Sprite>("test/crown_black");
  game->hatsAtlas = AssetStore::Get().Find<SpriteAtlas>("test/hats");
  game->hatsBlackAtlas = AssetStore::Get().Find<SpriteAtlas>("test/hats_black");
  game->hatsAtlas->Add("Crown", crown);
  // Both atlases use the same sprite name, so the atlas chosen decides which picture comes back.
  game->hatsBlackAtlas->Add("Crown", crownBlack);
  EXPECT_EQ(game->GetSprite("Crown", TypeItem::Hat), crown);
  EXPECT_EQ(game->GetSpriteBlack("Crown", TypeItem::Hat), crownBlack);
  // Two different misses give null: a kind whose atlas this test leaves unset, and a name that its
  // atlas does not hold.
  EXPECT_EQ(game->GetSprite("Crown", TypeItem::Skin), nullptr);
  EXPECT_EQ(game->GetSprite("Cap", TypeItem::Hat), nullptr);
}

TEST_F(GameManagerOps, UnlockingTheBonusHatUnlocksOnlyTheFirstHatOfThatNameAndStoresOnlyHats) {
  // The second hat named Crown and the skin named Crown are there to catch an unlock that goes on
  // after the first match or looks beyond the list of the kind.
  game->listHat.data = {Item("Cap", false, 1), Item("Crown", false, 1), Item("Crown", false, 1)};
  game->listSkin.data = {Item("Crown", false, 1)};
  game->currentItemBonus = "Crown";
  game->currentTypeItem = TypeItem::Hat;
  game->UnlockItemBonus();
  EXPECT_FALSE(game->listHat.data[0]->unlocked);
  EXPECT_TRUE(game->listHat.data[1]->unlocked);
  EXPECT_FALSE(game->listHat.data[2]->unlocked);
  EXPECT_FALSE(game->listSkin.data[0]->unlocked);
  EXPECT_EQ(game->currentItemBonus, "Crown");
  // Exactly one list write and one flush: the other lists and the bonus name are not stored again.
  ASSERT_EQ(prefs.log().size(), 2u);
  EXPECT_EQ(prefs.log()[0].rfind("SetString ListHats ", 0), 0u);
  EXPECT_EQ(prefs.log()[1], "Flush");
}

TEST_F(GameManagerOps, UnlockingABonusItemThatIsNotInTheListChangesNothing) {
  game->listPet.data = {Item("Chick", false, 1)};
  game->currentItemBonus = "Dragon";
  game->currentTypeItem = TypeItem::Pet;
  game->UnlockItemBonus();
  EXPECT_FALSE(game->listPet.data[0]->unlocked);
  // Without a match there is not even a flush.
  EXPECT_TRUE(prefs.log().empty());
}

// The kind follows the record drawn, not its name: here a skin shares the hat's name.
TEST_F(GameManagerOps, TheBonusItemsKindIsTheListHoldingTheDrawnRecord) {
  game->listHat.data = {Item("Star", false, 1)};
  // The skin is already unlocked, so the hat is the only candidate. Looking the drawn name up
  // again could find the skin and give the wrong kind.
  game->listSkin.data = {Item("Star", true, 1)};
  game->GetRandomBonusReward();
  EXPECT_EQ(game->currentItemBonus, "Star");
  EXPECT_EQ(game->currentTypeItem, TypeItem::Hat);
  EXPECT_EQ(prefs.GetInt("CurrentTypeBonus", -1), 1);
}

TEST_F(GameManagerOps, OnlyLockedOneVideoItemsAreDrawn) {
  // Each of these fails a single condition: Owned is unlocked, and the others have 2, 0 or -1
  // videos left instead of 1. Only Chick can be drawn.
  game->listHat.data = {Item("Owned", true, 1), Item("TwoVideos", false, 2), Item("Done", false, 0)};
  game->listSkin.data = {Item("Negative", false, -1)};
  game->listPet.data = {Item("Chick", false, 1)};
  // The draw is random. One that ignored the conditions would still hit Chick about once in five,
  // so a single try would prove little; twenty in a row make luck negligible.
  for (int draw = 0; draw < 20; ++draw) {
    game->GetRandomBonusReward();
    EXPECT_EQ(game->currentItemBonus, "Chick");
    EXPECT_EQ(game->currentTypeItem, TypeItem::Pet);
  }
}

TEST_F(GameManagerOps, WithoutCandidatesTheBonusItemStaysAndIsStored) {
  game->listHat.data = {Item("Owned", true, 1)};
  for (const char* current : {"", "Crown"}) {
    game->currentItemBonus = current;
    game->currentTypeItem = TypeItem::Hat;
    game->GetRandomBonusReward();
    EXPECT_EQ(game->currentItemBonus, current);
    // The default "absent" would come back if the key had not been written, so this shows that the
    // name is stored even when it did not change.
    EXPECT_EQ(prefs.GetString("CurrentItemBonus", "absent"), current);
  }
}

TEST_F(GameManagerOps, StartGameRunsTheLevel) {
  EXPECT_EQ(game->gameState, GameState::Start);
  game->StartGame();
  EXPECT_EQ(game->gameState, GameState::Running);
}

}  // namespace
}  // namespace ch::test
