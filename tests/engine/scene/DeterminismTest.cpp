/*
 * Checks that one seed reproduces a whole run. Replay builds a fresh runtime, lets three Chatter
 * components draw random numbers for a number of frames and returns their shared log; the test
 * then compares the logs of separate runs. Every entry starts with its frame number, so a call
 * that merely moves to another frame also breaks equality.
 */
#include <gmock/gmock.h>

#include "RuntimeFixture.h"

namespace ch::test {
namespace {

// Draws random numbers every frame and schedules delayed calls and sequence steps from them,
// writing down when each happens.
class Chatter : public Component {
 public:
  static std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
  }
  Chatter() { RegisterInvoke("Ping", &Chatter::Ping); }
  void Start() override { StartSequence(Wander()); }
  void Update() override {
    int draw = Random::Range(0, 100);
    if (draw < 10) Invoke("Ping", Random::Range(0.0f, 0.5f));
    Note("draw " + std::to_string(draw));
  }

 private:
  void Ping() { Note("ping"); }
  Sequence Wander() {
    for (;;) {
      co_await WaitSeconds{Random::Range(0.05f, 0.3f)};
      Note("step");
      co_await NextFrame{};
    }
  }
  void Note(const std::string& what) { Log().push_back(std::to_string(Time::frameCount()) + " " + what); }
};

std::vector<std::string> Replay(uint64_t seed, int frames) {
  // The log is static and outlives each runtime, so entries from the previous run must go first.
  Chatter::Log().clear();
  Runtime runtime(RuntimeSettings{CH_FIXTURE_DIR "/engine", seed});
  InstalledServices services({.clock = &runtime});
  for (int i = 0; i < 3; ++i) runtime.CreateObject("chatter")->AddComponent<Chatter>();
  for (int f = 0; f < frames; ++f) runtime.RunFrame(1.0f / 60.0f);
  return Chatter::Log();
}

TEST(Determinism, TheSameSeedGivesTheSameDelayedCallsSequenceStepsAndDraws) {
  std::vector<std::string> first = Replay(5, 600);
  // Without enough pings and steps, equal logs would prove little about delayed calls and
  // sequences.
  ASSERT_GT(std::count_if(first.begin(), first.end(), [](const std::string& s) { return s.ends_with("ping"); }), 10);
  ASSERT_GT(std::count_if(first.begin(), first.end(), [](const std::string& s) { return s.ends_with("step"); }), 10);
  EXPECT_EQ(first, Replay(5, 600));
  EXPECT_NE(first, Replay(6, 600));
}

}  // namespace
}  // namespace ch::test
