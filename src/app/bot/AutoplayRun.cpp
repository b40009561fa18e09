/*
 * Steps the runtime in fixed frames until a stop condition holds, then returns the frame count
 * with game and wall time.
 */
#include "app/bot/AutoplayRun.h"

#include <chrono>

namespace ch {

RunFigures AutoplayRun::Play(Runtime& runtime, const AutoplayBot& bot, std::optional<float> seconds,
                             FrameStats* stats) {
  const auto start = std::chrono::steady_clock::now();
  RunFigures figures;
  // The 1e-4 keeps rounding from adding a frame: 9.99995 already counts as 10 seconds.
  while (!bot.finished() && !runtime.quitRequested() && (!seconds || runtime.time() + 1e-4f < *seconds)) {
    if (stats) stats->RunFrame(runtime, kFrameSeconds);
    else runtime.RunFrame(kFrameSeconds);
    ++figures.frames;
  }
  figures.gameSeconds = runtime.preciseTime();
  figures.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return figures;
}

}  // namespace ch
