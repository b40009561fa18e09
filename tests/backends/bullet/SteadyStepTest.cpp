#include <cmath>

#include "PhysicsFixture.h"
#include "app/HeapCounter.h"

namespace ch::test {
namespace {

// Walks a circle and turns to face its way, as a crewmate led by its agent does: the world
// scale read back from its turning matrix wobbles in the last bits.
class Circler : public Component {
 public:
  float phase = 0;
  void FixedUpdate() override {
    phase += 0.05f;
    transform().SetLocalPosition(Vec3(3.0f * std::cos(phase), 0.9f, 3.0f * std::sin(phase)));
    transform().SetLocalRotation(Euler(0, phase * 57.29578f + 13.0f, 0));
  }
};

// Shows and hides its object's button every few steps, as crewmates coming in and out of reach do.
class Blinker : public Component {
 public:
  GameObject* button = nullptr;
  int steps = 0;
  void FixedUpdate() override {
    if (++steps % 7 == 0) button->SetActive(!button->activeSelf());
  }
};

class SteadyStep : public PhysicsFixture {};

TEST_F(SteadyStep, TurningCrewAndBlinkingButtonsAllocateNothing) {
  Floor(0.0f);
  for (int i = 0; i < 4; ++i) {
    GameObject* crew = Object("Crew", Vec3(0.0f));
    Body(crew, true, false);
    Capsule(crew, 0.3f, 1.8f);
    crew->AddComponent<Circler>()->phase = 1.5f * float(i);
    GameObject* button = Object("Button", Vec3(0, 1, 0), crew);
    Box(button, Vec3(0.5f, 0.5f, 0.05f), true);
    crew->AddComponent<Blinker>()->button = button;
  }
  GameObject* player = Object("Player", Vec3(0, 1, 0));
  Body(player, false);
  Capsule(player, 0.3f, 1.8f);
  Sphere(player, 2.0f, true);
  Seconds(2.0f);  // every pair met, every buffer at its size
  if (!HeapCounter::counting()) GTEST_SKIP() << "a sanitized build's allocator is not counted";

  const std::uint64_t before = HeapCounter::onThisThread();
  Seconds(5.0f);
  EXPECT_EQ(HeapCounter::onThisThread() - before, 0u);
}

// A body's part shown for the first time in play (a broom taken in hand) joins the body's
// compound shape without a heap block.
TEST_F(SteadyStep, APartShownForTheFirstTimeJoinsItsBodyWithoutAllocating) {
  Floor(0.0f);
  GameObject* player = Object("Player", Vec3(0, 1, 0));
  Body(player, true, false);
  Capsule(player, 0.3f, 1.8f);
  GameObject* broom = Object("Broom", Vec3(0.4f, 0.2f, 0), player);
  Box(broom, Vec3(0.1f, 0.1f, 1.2f));
  broom->SetActive(false);
  Seconds(1.0f);
  if (!HeapCounter::counting()) GTEST_SKIP() << "a sanitized build's allocator is not counted";

  const std::uint64_t before = HeapCounter::onThisThread();
  broom->SetActive(true);
  Seconds(1.0f);
  EXPECT_EQ(HeapCounter::onThisThread() - before, 0u);
}

}  // namespace
}  // namespace ch::test
