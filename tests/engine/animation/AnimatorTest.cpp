/*
 * Tests the Animator as a store of named floats, bools and triggers that also records changes and
 * notifies listeners. Global operator new and delete are replaced for the whole binary so that two
 * tests can compare an allocation counter before and after a stretch of calls. The other tests
 * read back values, history, the error count or what listeners heard. Each test gets its own
 * runtime and one animator on an object called "Body".
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "platform/animation.h"

// Counts heap allocations, so a test can show that steady use of an animator allocates nothing.
// The replacement pairs malloc with free, which GCC cannot see through once inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Atomic because operator new may be called from any thread. Its initialiser is a constant, so the
// counter is ready even for allocations made during static initialisation.
std::atomic<long> gAllocations{0};
}  // namespace

// The default array form calls this one, so new[] is counted too. A request for zero bytes asks
// malloc for one, because malloc(0) may return null and that would be taken for a failure.
void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// The sized form has to be replaced along with the plain one, so that either kind of delete hands
// malloc's memory to free.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace ch {
namespace {

using Change = AnimatorChange;

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime = std::make_unique<Runtime>(RuntimeSettings{});
    Services::Install({.clock = runtime.get()});
    // The pointer is only borrowed: the component belongs to its object and goes away with the
    // runtime.
    animator = runtime->CreateObject("Body")->AddComponent<Animator>();
  }
  std::unique_ptr<Runtime> runtime;
  Animator* animator = nullptr;
};

// One row of the table below. The label becomes part of the test's name, so it has to be unique
// and made of letters, digits or underscores.
struct ParameterCase {
  const char* label;
  std::function<void(Animator&)> act;
  float expectedSpeed;
  bool expectedBroom;
  bool expectedAttackSet;
};

class AnimatorParameterTest : public AnimatorTest, public ::testing::WithParamInterface<ParameterCase> {};

// All three parameters are read for each row, so those a row leaves alone are checked for their
// defaults: 0, false and not set.
TEST_P(AnimatorParameterTest, ReadsBackWhatWasSet) {
  GetParam().act(*animator);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), GetParam().expectedSpeed);
  EXPECT_EQ(animator->GetBool("Broom"), GetParam().expectedBroom);
  EXPECT_EQ(animator->IsTriggerSet("Attack"), GetParam().expectedAttackSet);
}

// In the last row Speed is already a float holding 2 when SetBool is called on it; the call must
// neither change the value nor turn it into a bool.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorParameterTest,
    ::testing::Values(
        ParameterCase{"NothingSet", [](Animator&) {}, 0.0f, false, false},
        ParameterCase{"LatestFloatWins", [](Animator& a) { a.SetFloat("Speed", 1); a.SetFloat("Speed", -1); }, -1.0f,
                      false, false},
        ParameterCase{"BoolOnThenOff", [](Animator& a) { a.SetBool("Broom", true); a.SetBool("Broom", false); }, 0.0f,
                      false, false},
        ParameterCase{"BoolOn", [](Animator& a) { a.SetBool("Broom", true); }, 0.0f, true, false},
        ParameterCase{"TriggerStaysSet", [](Animator& a) { a.SetTrigger("Attack"); }, 0.0f, false, true},
        ParameterCase{"TriggerReset", [](Animator& a) { a.SetTrigger("Attack"); a.ResetTrigger("Attack"); }, 0.0f,
                      false, false},
        ParameterCase{"TriggerConsumed", [](Animator& a) { a.SetTrigger("Attack"); a.ConsumeTrigger("Attack"); },
                      0.0f, false, false},
        ParameterCase{"WrongKindIgnored", [](Animator& a) { a.SetFloat("Speed", 2); a.SetBool("Speed", true); }, 2.0f,
                      false, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnimatorTest, HistoryListsEveryChangeInOrder) {
  animator->SetFloat("Speed", 1);
  animator->SetTrigger("Attack");
  animator->SetBool("Broom", true);
  animator->ResetTrigger("Attack");
  animator->SetFloat("Speed", -1);
  // A record keeps its value as a number whatever the kind: 1 for a trigger set or a bool switched
  // on, 0 for a trigger reset.
  std::vector<AnimatorRecord> expected{{Change::SetFloat, "Speed", 1},
                                       {Change::SetTrigger, "Attack", 1},
                                       {Change::SetBool, "Broom", 1},
                                       {Change::ResetTrigger, "Attack", 0},
                                       {Change::SetFloat, "Speed", -1}};
  EXPECT_EQ(animator->history(), expected);
}

TEST_F(AnimatorTest, HistoryKeepsTheLatestEntriesAndClears) {
  // Fills the history three times over and stops five entries into the next round, so the oldest
  // kept entry is not at the start of a full round. With a capacity of 64, 197 values would be set
  // and 134 to 197 kept.
  const int total = 3 * static_cast<int>(Animator::kHistoryCapacity) + 5;
  for (int i = 1; i <= total; ++i) animator->SetFloat("Speed", float(i));
  std::vector<AnimatorRecord> history = animator->history();
  ASSERT_EQ(history.size(), Animator::kHistoryCapacity);
  // Counts what was recorded in total, including entries that have since been pushed out.
  EXPECT_EQ(animator->historyCount(), std::size_t(total));
  EXPECT_FLOAT_EQ(history.front().value, float(total - int(Animator::kHistoryCapacity) + 1));
  EXPECT_FLOAT_EQ(history.back().value, float(total));
  animator->ClearHistory();
  EXPECT_TRUE(animator->history().empty());
  // Clearing drops the records only; the parameters keep their current values.
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), float(total));
}

TEST_F(AnimatorTest, ConsumeTakesEachFiringOnce) {
  animator->SetTrigger("VentDown");
  EXPECT_TRUE(animator->ConsumeTrigger("VentDown"));
  EXPECT_FALSE(animator->ConsumeTrigger("VentDown"));
  // Consuming a trigger that was not set reports false, the same as one already consumed.
  EXPECT_FALSE(animator->ConsumeTrigger("VentUp"));
}

TEST_F(AnimatorTest, ParameterUsedAsAnotherKindIsReportedOnceAndNotRecorded) {
  animator->SetTrigger("Open");
  int errorsBefore = Log::errorCount();
  animator->SetBool("Open", true);
  animator->SetFloat("Open", 3);
  // Two wrong uses of one name give a single error, and the record count below stays at the one
  // SetTrigger.
  EXPECT_EQ(Log::errorCount() - errorsBefore, 1);
  EXPECT_EQ(animator->historyCount(), 1u);
}

TEST_F(AnimatorTest, ListenersHearTriggersInOrder) {
  std::vector<std::string> heard;
  animator->AddTriggerListener([&](const std::string& t) { heard.push_back(t); });
  animator->SetTrigger("Close");
  animator->SetBool("Broom", true);
  animator->SetTrigger("Open");
  animator->ResetTrigger("Open");
  // "Close" is still set from its first firing, yet setting it again notifies again. The bool and
  // the reset above are not heard.
  animator->SetTrigger("Close");
  EXPECT_EQ(heard, (std::vector<std::string>{"Close", "Open", "Close"}));
}

TEST_F(AnimatorTest, ListenerOfADestroyedOwnerIsDropped) {
  GameObject* gate = runtime->CreateObject("Gate");
  auto* owner = gate->AddComponent<Animator>();
  int calls = 0;
  // The second argument ies the listener to a component on the gate, so it must fall silent once
  // that component is gone.
  animator->AddTriggerListener([&](const std::string&) { ++calls; }, owner);
  animator->SetTrigger("Open");
  runtime->Destroy(gate);
  runtime->RunFrame(1.0f / 60.0f);
  animator->SetTrigger("Close");
  EXPECT_EQ(calls, 1);
}

// A listener that adds listeners grows the list under the running call; the running one must
// stay intact, and the new ones hear the trigger being delivered.
TEST_F(AnimatorTest, ListenerMayAddOthersWhileNotified) {
  std::vector<std::string> heard;
  animator->AddTriggerListener([&](const std::string& t) {
    // Eight additions in one call make it likely that the list has to move its storage while the
    // outer listener runs. The added ones add nothing themselves, so delivery comes to an end.
    for (int i = 0; i < 8; ++i) animator->AddTriggerListener([&](const std::string&) { heard.push_back("late"); });
    heard.push_back("first " + t);
  });
  animator->SetTrigger("Open");
  std::vector<std::string> expected{"first Open"};
  expected.insert(expected.end(), 8, "late");
  EXPECT_EQ(heard, expected);
}

TEST_F(AnimatorTest, SettingKnownParametersAllocatesNothing) {
  // First use of each name happens before the counter is read, so that only repeated use is
  // measured.
  animator->SetFloat("Speed", 0);
  animator->SetBool("Broom", false);
  animator->SetTrigger("Attack");
  long before = gAllocations.load();
  for (int frame = 0; frame < 1000; ++frame) {
    animator->SetFloat("Speed", float(frame));
    animator->SetBool("Broom", frame % 2 == 0);
    animator->SetTrigger("Attack");
    animator->ConsumeTrigger("Attack");
  }
  EXPECT_EQ(gAllocations.load() - before, 0);
}

// A parameter first set in the middle of play (a first attack, a first vent) takes a place made
// with the animator; past its capacity a name is reported once and ignored.
TEST_F(AnimatorTest, FirstSetOfAParameterAllocatesNothingUpToCapacity) {
  long before = gAllocations.load();
  // Uses the one-letter names A to P with their index as value, taken as views so that the test
  // allocates no strings itself. The alphabet has 16 letters: a larger kParameterCapacity needs a
  // longer one, and a smaller one would leave "P" unset.
  for (std::size_t i = 0; i < Animator::kParameterCapacity; ++i)
    animator->SetFloat(std::string_view("ABCDEFGHIJKLMNOP").substr(i, 1), float(i));
  EXPECT_EQ(gAllocations.load() - before, 0);
  EXPECT_EQ(animator->GetFloat("P"), 15.0f);
  const int errorsBefore = Log::errorCount();
  animator->SetFloat("Q", 1);
  animator->SetTrigger("R");
  // Both new names find the table full, but only the first is reported, even though the second is
  // a trigger.
  EXPECT_EQ(Log::errorCount() - errorsBefore, 1);
  EXPECT_EQ(animator->GetFloat("Q"), 0.0f);
  EXPECT_EQ(animator->GetFloat("A"), 0.0f);
  // "A" holds 0, which an unset float also reads as, so "B" is the one that shows stored values
  // survived the refused names.
  EXPECT_EQ(animator->GetFloat("B"), 1.0f);
}

}  // namespace
}  // namespace ch
