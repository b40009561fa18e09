// Physics at level scale: one fixed step of a level-sized world (60 static boxes, a dynamic player
// with its radar, 10 kinematic crewmates walking, 30 triggers), with median, p99 and the heap
// allocations per step (Bullet's own allocator included); one tap's ray cast; and the sightline
// casts of one frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <vector>

#include "app/HeapCounter.h"
#include "backends/bullet/BulletWorld.h"
#include "level/Sightline.h"
#include "platform/Services.h"
#include "platform/physics.h"

namespace ch::bench {
namespace {

constexpr float kFloorY = -0.113f;
constexpr int kCrewmates = 10;
constexpr int kButtonLayer = 5;
constexpr int kWarmUpSteps = 3000;  // a full lap of every walker, so each contact has happened once

class ContactCounter : public Component {
 public:
  long contacts = 0;
  void OnTriggerEnter(Collider&) override { ++contacts; }
  void OnTriggerExit(Collider&) override { ++contacts; }
};

GameObject* Place(Runtime& runtime, const char* name, Vec3 position, GameObject* parent = nullptr) {
  GameObject* o = runtime.CreateObject(name, parent ? &parent->transform() : nullptr);
  o->transform().SetLocalPosition(position);
  return o;
}

void StaticBox(Runtime& runtime, Vec3 center, Vec3 size, bool trigger = false, const char* tag = "") {
  GameObject* o = Place(runtime, "Box", center);
  o->tag = tag;
  auto* box = o->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
}

// Sixteen 10 x 10 rooms on a 40 x 40 floor: 24 wall pieces with doorways, 35 consoles and crates.
void BuildLevel(Runtime& runtime) {
  StaticBox(runtime, Vec3(0, kFloorY - 0.5f, 0), Vec3(40, 1, 40));
  const float segments[4][2] = {{-20, -11}, {-9, -1}, {1, 9}, {11, 20}};
  for (float line : {-10.0f, 0.0f, 10.0f})
    for (const auto& s : segments) {
      float mid = (s[0] + s[1]) / 2, length = s[1] - s[0];
      StaticBox(runtime, Vec3(line, kFloorY + 0.6f, mid), Vec3(0.2f, 1.2f, length));
      StaticBox(runtime, Vec3(mid, kFloorY + 0.6f, line), Vec3(length, 1.2f, 0.2f));
    }
  for (int i = 0; i < 35; ++i)
    StaticBox(runtime, Vec3(-17.0f + float(i % 7) * 5.5f, kFloorY + 0.5f, -16.0f + float(i / 7) * 8.0f),
              Vec3(1.0f, 1.0f, 0.8f));
}

// 8 vents, 4 door triggers, 4 vent buttons and 3 bodies: 19 static triggers.
void BuildTriggers(Runtime& runtime) {
  for (int i = 0; i < 8; ++i)
    StaticBox(runtime, Vec3(-15.0f + float(i % 4) * 10.0f, kFloorY, i < 4 ? -13.0f : 13.0f), Vec3(1.2f, 0.3f, 1.2f),
              true, "Vent");
  for (int i = 0; i < 4; ++i)
    StaticBox(runtime, Vec3(0, kFloorY + 0.6f, -15.0f + float(i) * 10.0f), Vec3(2, 1, 2), true, "ButtonDoor");
  for (int i = 0; i < 4; ++i)
    StaticBox(runtime, Vec3(-15.0f + float(i) * 10.0f, kFloorY + 1.5f, -13.0f), Vec3(0.6f, 0.6f, 0.05f), true,
              "ButtonVent");
  for (int i = 0; i < 3; ++i) {
    GameObject* body = Place(runtime, "Body", Vec3(-5.0f + float(i) * 5.0f, kFloorY, 5.0f));
    body->tag = "Body";
    auto* sphere = body->AddComponent<SphereCollider>();
    sphere->SetRadius(0.5f);
    sphere->SetIsTrigger(true);
  }
}

struct Level {
  GameObject* player = nullptr;
  Rigidbody* playerBody = nullptr;
  std::vector<GameObject*> crewmates;
};

// The player (capsule and radar: 1 trigger) and the crewmates (capsule and kill button: 10 more).
Level BuildCharacters(Runtime& runtime) {
  Level level;
  level.player = Place(runtime, "Player", Vec3(0, kFloorY, 12));
  level.playerBody = level.player->AddComponent<Rigidbody>();
  level.playerBody->freezeRotation = true;
  auto* capsule = level.player->AddComponent<CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.0f);
  capsule->SetCenter(Vec3(0, 0.5f, 0));
  level.player->AddComponent<ContactCounter>();
  auto* radar = Place(runtime, "Radar", Vec3(0, 0.5f, 0), level.player)->AddComponent<SphereCollider>();
  radar->SetRadius(2.5f);
  radar->SetIsTrigger(true);
  for (int i = 0; i < kCrewmates; ++i) {
    GameObject* crew = Place(runtime, "Crewmate", Vec3(0, kFloorY, 0));
    crew->tag = "Crewmate";
    crew->AddComponent<Rigidbody>()->isKinematic = true;
    auto* body = crew->AddComponent<CapsuleCollider>();
    body->SetRadius(0.3f);
    body->SetHeight(1.0f);
    body->SetCenter(Vec3(0, 0.5f, 0));
    GameObject* button = Place(runtime, "ButtonKill", Vec3(0, 1.6f, 0), crew);
    button->tag = "ButtonKill";
    button->layer = kButtonLayer;
    auto* face = button->AddComponent<BoxCollider>();
    face->SetSize(Vec3(0.6f, 0.6f, 0.05f));
    face->SetIsTrigger(true);
    level.crewmates.push_back(crew);
  }
  return level;
}

// Crewmates walk circles through the rooms; the player walks after a point circling the map,
// at 5 units/s, into walls and crates on the way.
void Walk(Level& level, long step) {
  float t = float(step) * Runtime::kFixedStep;
  for (int i = 0; i < kCrewmates; ++i) {
    float angle = t * 0.3f + float(i) * 0.628f;
    float radius = 4.0f + float(i % 4) * 4.0f;
    level.crewmates[i]->transform().SetLocalPosition(Vec3(radius * std::cos(angle), kFloorY, radius * std::sin(angle)));
  }
  Vec3 goal(14.0f * std::cos(t * 0.25f), kFloorY, 14.0f * std::sin(t * 0.25f));
  Vec3 toGoal = goal - level.player->transform().position();
  toGoal.y = 0;
  float length = Magnitude(toGoal);
  Vec3 velocity = length > 0.01f ? toGoal / length * 5.0f : Vec3(0.0f);
  velocity.y = level.playerBody->velocity().y;
  level.playerBody->SetVelocity(velocity);
}

std::uint64_t Allocations() { return HeapCounter::onThisThread(); }

void BM_PhysicsStepLevel(benchmark::State& state) {
  Log::SetQuiet(true);
  Runtime runtime(RuntimeSettings{CH_CONTENT_DIR, 1});
  BulletWorld world;
  InstalledServices services({.physics = &world, .clock = &runtime});
  BuildLevel(runtime);
  BuildTriggers(runtime);
  Level level = BuildCharacters(runtime);
  runtime.RunFrame(1.0f / 60.0f);  // every component started
  long step = 0;
  for (; step < kWarmUpSteps; ++step) {
    Walk(level, step);
    world.FixedStep(Runtime::kFixedStep);
  }

  std::vector<double> micros;
  micros.reserve(1 << 20);
  std::size_t allocations = 0;
  std::size_t touching = 0;
  for (auto _ : state) {
    Walk(level, step++);
    std::size_t before = Allocations();
    auto start = std::chrono::steady_clock::now();
    world.FixedStep(Runtime::kFixedStep);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    allocations += Allocations() - before;
    touching += world.contactCount();
    state.SetIterationTime(seconds);
    if (micros.size() < micros.capacity()) micros.push_back(seconds * 1e6);
  }
  std::sort(micros.begin(), micros.end());
  double iterations = double(state.iterations());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["allocs_per_step"] = double(allocations) / iterations;
  state.counters["trigger_pairs"] = double(touching) / iterations;
  state.counters["player_contacts"] = double(level.player->GetComponent<ContactCounter>()->contacts);
}

// The level with its crewmates walked for fifty fixed steps, so bodies stand where play leaves them.
Level BuildWalkedLevel(Runtime& runtime, BulletWorld& world) {
  BuildLevel(runtime);
  BuildTriggers(runtime);
  Level level = BuildCharacters(runtime);
  runtime.RunFrame(1.0f / 60.0f);
  for (long step = 0; step < 50; ++step) {
    Walk(level, step);
    world.FixedStep(Runtime::kFixedStep);
  }
  return level;
}

// A tap on a crewmate's kill button from a camera above and behind the player.
void BM_PhysicsRaycastTap(benchmark::State& state) {
  Log::SetQuiet(true);
  Runtime runtime(RuntimeSettings{CH_CONTENT_DIR, 1});
  BulletWorld world;
  InstalledServices services({.physics = &world, .clock = &runtime});
  Level level = BuildWalkedLevel(runtime, world);
  Vec3 button = level.crewmates[0]->transform().position() + Vec3(0, 1.6f, 0);
  Vec3 camera = button + Vec3(0, 4.5f, -6.64f);
  Ray ray{camera, glm::normalize(button - camera)};
  RaycastHit hit;
  bool found = false;
  for (auto _ : state) {
    found = Physics::Raycast(ray, 100.0f, 1 << kButtonLayer, hit);
    benchmark::DoNotOptimize(found);
  }
  state.counters["hit_button"] = found && hit.collider->gameObject().tag == "ButtonKill";
}

// From a camera 4.5 up and 6.64 behind the player to nine points over its body, twice (the
// fade's wider spread and the hidden-player measure's), each search going on past up to four
// blockers; one view per iteration, at 16 places through the rooms, the world standing still.
struct View {
  Vec3 eye;
  std::array<Vec3, 2 * Sightline::kPoints> points;
};

std::vector<View> Views() {
  std::vector<View> views;
  for (int i = 0; i < 16; ++i) {
    const float angle = float(i) * 0.3927f;
    const Vec3 feet(13.0f * std::cos(angle), kFloorY, 13.0f * std::sin(angle));
    View view{feet + Vec3(0, 4.5f, -6.64f), {}};
    std::size_t n = 0;
    for (float spread : {0.28f, 0.78f})
      for (float height : {0.15f, 0.6f, 1.05f})
        for (float side : {-1.0f, 0.0f, 1.0f}) view.points[n++] = feet + Vec3(side * spread, height, 0);
    views.push_back(view);
  }
  return views;
}

void BM_PhysicsSightlines(benchmark::State& state) {
  Log::SetQuiet(true);
  Runtime runtime(RuntimeSettings{CH_CONTENT_DIR, 1});
  BulletWorld world;
  InstalledServices services({.physics = &world, .clock = &runtime});
  Level level = BuildWalkedLevel(runtime, world);
  const std::vector<View> views = Views();
  const RayBatch still;
  long blockers = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    const View& view = views[next++ % views.size()];
    for (Vec3 point : view.points)
      Sightline::ForEachBlocker(view.eye, point, [&blockers](const Collider&) { return ++blockers > 0; });
  }
  state.counters["blockers_per_view"] = double(blockers) / double(state.iterations());
}

BENCHMARK(BM_PhysicsStepLevel)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsRaycastTap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsSightlines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ch::bench
