/*
 * Tests bursts of currency icons that fly to a money label and pay in as they land. One test plays
 * a level and watches the HUD's total grow; the others build a burst on a bare canvas and follow
 * its icons. An icon's active flag stands for its flight throughout: active means in the air,
 * inactive means landed or not yet started.
 */
#include <cmath>
#include <vector>

#include "GameUiFixture.h"
#include "ui/DiamondFly.h"
#include "ui/EffectDiamond.h"

namespace ch::test {
namespace {

// Bursts of currency icons, in a level with its UIManager or in a bare canvas without one.
class EffectsTest : public GameUiFixture {
 protected:
  EffectDiamond* MakeBurst(int icons) {
    GameObject* canvas = runtime->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* holder = runtime->CreateObject("Burst", &canvas->transform());
    auto* area = holder->AddComponent<RectTransform>();
    // Anchors at the corners with zero offsets stretch the burst's area over the whole canvas.
    area->anchorMin = Vec2(0, 0);
    area->anchorMax = Vec2(1, 1);
    area->offsetMin = area->offsetMax = Vec2(0, 0);
    auto* effect = holder->AddComponent<EffectDiamond>();
    for (int i = 0; i < icons; ++i) {
      GameObject* icon = runtime->CreateObject("Icon", &holder->transform());
      // Starts inactive, so the icon counts as landed until a burst launches it.
      icon->SetActive(false);
      auto* fly = icon->AddComponent<DiamondFly>();
      fly->rTransform = icon->AddComponent<RectTransform>();
      fly->des = Vec3(0, 600, 0);
      fly->amountPos = 150;
      effect->arrayDiamond.emplace_back(fly);
    }
    return effect;
  }
  // Runs until every icon has landed; returns how many flights ended.
  int LandAll(const EffectDiamond& effect) {
    int landings = 0;
    std::vector<bool> flying = Flying(effect);
    // The limit of 300 frames, five seconds, ends the loop if an icon never lands; the count then
    // comes out short.
    for (int frame = 0; frame < 300 && Count(flying) > 0; ++frame) {
      Frame();
      std::vector<bool> now = Flying(effect);
      // A landing is a change from active to inactive between two frames, so icons already down at
      // the call are not counted.
      for (std::size_t i = 0; i < now.size(); ++i)
        if (flying[i] && !now[i]) ++landings;
      flying = now;
    }
    return landings;
  }
  static std::vector<bool> Flying(const EffectDiamond& effect) {
    std::vector<bool> flying;
    for (const Ref<DiamondFly>& icon : effect.arrayDiamond) flying.push_back(icon->gameObject().activeSelf());
    return flying;
  }
  static int Count(const std::vector<bool>& flags) {
    int n = 0;
    for (bool f : flags) n += f;
    return n;
  }
};

TEST_F(EffectsTest, EachIconOfABurstCountsOnceAfterItsDelayAndHalfASecondOfFlight) {
  PlayLevel(1);
  hud->winPopup->SetActive(true);
  hud->totaMoney = 0;
  const float burst = Time::time();
  hud->ShowMoneyBonus(60);
  std::vector<float> arrivals;
  int counted = 0;
  for (int frame = 0; frame < 100 && arrivals.size() < 6; ++frame) {
    Frame();
    // Six icons share the 60, so every 10 in the total is one arrival. `counted` lives across
    // frames, and icons that land in the same frame each get an entry with the same time.
    for (; counted < hud->totaMoney / 10; ++counted) arrivals.push_back(Time::time() - burst);
  }
  ASSERT_EQ(arrivals.size(), 6u);
  EXPECT_EQ(hud->totaMoney, 60);
  for (float at : arrivals) {
    // Less the half second of flight, the window means delays of 0.2 to 0.8 s. One frame of slack
    // allows for arrivals being seen only at frame ends.
    EXPECT_GE(at, 0.7f - kFrame);
    EXPECT_LE(at, 1.3f + kFrame);
  }
}

TEST_F(EffectsTest, ABurstWithoutAUiManagerFliesAndReportsToNobody) {
  EffectDiamond* effect = MakeBurst(6);
  effect->numPerDiamond = 10;
  effect->StartEffect();
  EXPECT_EQ(Count(Flying(*effect)), 6);
  EXPECT_EQ(LandAll(*effect), 6);
  for (const Ref<DiamondFly>& icon : effect->arrayDiamond) {
    EXPECT_EQ(icon->diamond, 10);
    EXPECT_NEAR(icon->transform().localPosition().y, 600.0f, 0.01f) << "ends on the money label";
  }
}

TEST_F(EffectsTest, ASecondBurstRestartsOnlyTheIconsThatHaveLanded) {
  EffectDiamond* effect = MakeBurst(6);
  effect->StartEffect();
  while (Count(Flying(*effect)) == 6) Frame();
  // The loop above stops in the first frame with a landing, so some icons are down and the rest
  // should still be flying.
  const std::vector<bool> flyingBefore = Flying(*effect);
  ASSERT_GT(Count(flyingBefore), 0) << "the frames must catch the burst half-way";
  std::vector<Vec3> before;
  for (const Ref<DiamondFly>& icon : effect->arrayDiamond) before.push_back(icon->transform().localPosition());
  effect->ShowDiamondFly();
  for (std::size_t i = 0; i < before.size(); ++i) {
    const Vec3 now = effect->arrayDiamond[i]->transform().localPosition();
    if (flyingBefore[i]) {
      // No frame runs between the two readings, so an untouched icon has exactly the same
      // position.
      EXPECT_EQ(now, before[i]) << "icon " << i << " was in the air and goes on";
    } else {
      EXPECT_LE(std::abs(now.y), 50.0f) << "icon " << i << " had landed and starts again";
    }
  }
  // With two icons down and four flying, the restarted two and the remaining four make six; the
  // earlier landings came before this count.
  EXPECT_EQ(LandAll(*effect), 6) << "each icon lands once";
}

TEST_F(EffectsTest, TheBurstHidesItsLabel) {
  EffectDiamond* effect = MakeBurst(1);
  GameObject* label = runtime->CreateObject("Label");
  effect->textDiamond = label;
  effect->StartEffect();
  EXPECT_FALSE(label->activeSelf());
}

}  // namespace
}  // namespace ch::test
