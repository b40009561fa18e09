#pragma once
#include <cstdio>
#include <vector>

#include "app/bot/BotPointer.h"
#include "app/bot/BotReport.h"
#include "app/bot/LevelPlay.h"

namespace ch {

// The autoplay bot: an input source that plays the game from the loading scene on through the
// same pointer and joystick a player uses. It presses the start button, plays the level, moves
// on with the win popup's next-level button or the aftermath scene's retry button, and writes
// one report row per level played. It only reads the scene; every change it makes goes through
// the input it hands the InputSystem each frame.
class AutoplayBot : public InputSource {
 public:
  // Plays `levels` levels (each attempt counts); rows go to `table` as they are done.
  explicit AutoplayBot(int levels, std::FILE* table = nullptr);

  void Poll(std::vector<InputEvent>& events) override;
  // All levels are played (or the run cannot go on): the app stops its frames.
  bool finished() const { return finished_; }
  const BotReport& report() const { return report_; }

 private:
  enum class Stage { Elsewhere, Starting, Playing, Ended, Aftermath };

  BotAction Think(float now);
  void FollowScene(float now);
  void EnterLevel(float now);
  void EndLevel(float now);
  // The row's figures from the level as it stands.
  void Tally(float now);
  void LeaveLevel();
  // The row is final once the level's outcome is stored: a win once its money is paid, a loss
  // once its scene is left.
  void CompleteRow();
  void Finish(LevelRow::Result stuck);
  BotAction Start(float now);
  BotAction MoveOn(float now);
  BotAction Retry(float now);
  // A tap on `button` once it has been in reach for `look` seconds.
  BotAction PressWhenReady(const Button* button, float look, float now);
  void Apply(const BotAction& action);
  void Watchdog(float now);
  void LookAtPlayer();

  int levels_;
  BotPointer pointer_;
  LevelPlay play_;
  BotReport report_;
  LevelRow row_;
  Stage stage_ = Stage::Elsewhere;
  bool levelOpen_ = false;
  bool rowOpen_ = false;
  int moneyAtEnd_ = 0;
  bool finished_ = false;
  long scenesSeen_ = -1;
  Ref<LevelManager> level_;
  std::vector<Ref<Button>> sceneButtons_;
  int levelAtStart_ = 0;
  float stageSince_ = 0;
  float playSince_ = 0;
  float lastTap_ = -1.0f;
  const Button* seen_ = nullptr;
  float seenSince_ = 0;
  const Joystick* joystick_ = nullptr;
};

}  // namespace ch
