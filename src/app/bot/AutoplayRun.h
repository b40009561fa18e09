#pragma once
#include <optional>

#include "app/FrameStats.h"
#include "app/bot/AutoplayBot.h"
#include "platform/scene.h"

namespace ch {

// Drives the headless frames of an autoplay run: fixed 1/60 s frames, as fast as the machine
// allows, until the bot has played its levels, the game quits or `seconds` of game time pass;
// `stats`, when given, measures every frame.
class AutoplayRun {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  static RunFigures Play(Runtime& runtime, const AutoplayBot& bot, std::optional<float> seconds = std::nullopt,
                         FrameStats* stats = nullptr);
};

}  // namespace ch
