/*
 * Checks that a signal reaches its listeners in order and passes over those whose object was
 * destroyed. Each listener is tied to a Probe on its own object, so destroying the object ends the
 * listening without an explicit call. Callbacks append to a shared list, and Raise returns whether
 * anyone heard it.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "platform/scene/Signal.h"

namespace ch::test {
namespace {

using ::testing::ElementsAre;

class SignalTest : public RuntimeFixture {
 protected:
  // A listener on its own object that notes its label and the value it heard.
  GameObject* Listener(const std::string& label) {
    GameObject* object = runtime->CreateObject(label);
    signal.Listen(object->AddComponent<Probe>(),
                  [this, label](int value) { heard.push_back(label + std::to_string(value)); });
    return object;
  }

  Signal<int> signal;
  std::vector<std::string> heard;
};

TEST_F(SignalTest, WithNoListenerNobodyHearsIt) { EXPECT_FALSE(signal.Raise(1)); }

TEST_F(SignalTest, ListenersHearItInTheOrderTheyListened) {
  Listener("a");
  Listener("b");
  EXPECT_TRUE(signal.Raise(3));
  EXPECT_THAT(heard, ElementsAre("a3", "b3"));
}

TEST_F(SignalTest, AListenerWhoseObjectIsGoneIsSkipped) {
  GameObject* gone = Listener("a");
  Listener("b");
  runtime->Destroy(gone);
  // The destroyed object gets a frame to go before the signal is raised.
  Frames(1);
  EXPECT_TRUE(signal.Raise(4));
  EXPECT_THAT(heard, ElementsAre("b4"));
}

TEST_F(SignalTest, OnceEveryListenerIsGoneNobodyHearsIt) {
  runtime->Destroy(Listener("a"));
  Frames(1);
  EXPECT_FALSE(signal.Raise(5));
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace ch::test
