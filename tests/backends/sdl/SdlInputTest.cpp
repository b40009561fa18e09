#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/sdl/SdlInput.h"
#include "support/CaseName.h"

namespace ch {
namespace {

// Window events in the order a desktop sends them, and the pauses (1) and resumes (0) the game
// hears: one of each per trip to the background, whichever events make the trip.
struct Trip {
  const char* name;
  std::vector<SDL_WindowEventID> events;
  std::vector<float> heard;
};

void PrintTo(const Trip& t, std::ostream* out) { *out << t.name; }

class SdlInputPause : public ::testing::TestWithParam<Trip> {};

TEST_P(SdlInputPause, SendsOnePauseAndOneResumePerTrip) {
  SdlWindow window;  // never opened: window events other than a resize need no window
  SdlInput input(window);
  std::vector<InputEvent> events;
  for (SDL_WindowEventID id : GetParam().events) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    input.Handle(e, events);
  }
  std::vector<float> heard;
  for (const InputEvent& e : events) {
    ASSERT_EQ(e.kind, InputEvent::Kind::ApplicationPause);
    heard.push_back(e.value.x);
  }
  EXPECT_EQ(heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    Trips, SdlInputPause,
    ::testing::Values(
        Trip{"MinimiseAndRestore",
             {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
             {1, 0}},
        Trip{"FocusAway", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {1, 0}},
        Trip{"RestoredButStillUnfocused", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED},
             {1}},
        Trip{"HiddenThenShownTwice", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_SHOWN}, {1, 0}},
        Trip{"FocusGainedAtStart", {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_FOCUS_GAINED}, {}}),
    test::CaseName{});

}  // namespace
}  // namespace ch

namespace ch {
namespace {

TEST(SdlInputKeys, F3SwitchesTheOverlayOncePerPress) {
  SdlWindow window;
  SdlInput input(window);
  int toggles = 0;
  input.SetOverlayToggle([&] { ++toggles; });
  std::vector<InputEvent> events;
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_F3;
  input.Handle(e, events);
  e.key.repeat = 1;  // held down: the key repeats
  input.Handle(e, events);
  EXPECT_EQ(toggles, 1);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace ch
