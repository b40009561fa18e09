#pragma once
// Whether this build may start threads. The browser build has none (threads there need
// cross-origin isolation headers from every server that serves the game), so work meant for a
// worker runs inline: std::async with kWorkerLaunch runs where its result is asked for.
#include <future>

namespace ch {

#ifdef __EMSCRIPTEN__
inline constexpr bool kWorkerThreads = false;
#else
inline constexpr bool kWorkerThreads = true;
#endif
inline constexpr std::launch kWorkerLaunch = kWorkerThreads ? std::launch::async : std::launch::deferred;

}  // namespace ch
