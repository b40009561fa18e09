#pragma once

namespace ch {

// State of the level being played. Pause is never set.
enum class GameState { Start = 0, Running = 1, Pause = 2, GameOver = 3 };

}  // namespace ch
