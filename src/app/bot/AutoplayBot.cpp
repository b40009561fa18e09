#include "app/bot/AutoplayBot.h"

#include "app/HeapCounter.h"

#include "app/bot/HumanPlay.h"
#include "app/bot/LevelPlay.h"
#include "app/bot/ScreenTargets.h"
#include "level/Sightline.h"
#include "progress/GameManager.h"

namespace ch {

namespace {
constexpr float kLookSeconds = 0.3f;       // a player sees a new screen before pressing on it
constexpr float kAftermathSeconds = 1.0f;  // the aftermath scene plays a moment before retry
constexpr float kPopupSeconds = 0.8f;      // the win popup's bonus bar fills before moving on
constexpr float kRetapSeconds = 0.5f;      // a press that changed nothing is tried again
constexpr float kLevelLimit = 900.0f;      // game seconds a level may run before the run gives up
constexpr float kScreenLimit = 60.0f;      // game seconds any other screen may wait
constexpr int kRatingStar = 3;             // rates without sending the player to the store

bool IsAftermath(const std::string& scene) { return scene == "ReportScene" || scene == "EjectScene"; }
}  // namespace

AutoplayBot::AutoplayBot(int levels, std::FILE* table, std::unique_ptr<LevelStrategy> play)
    : levels_(levels), play_(play ? std::move(play) : Strategy(false, 0)), report_(table) {}

std::unique_ptr<LevelStrategy> AutoplayBot::Strategy(bool human, unsigned long long seed) {
  if (human) return std::make_unique<HumanPlay>(seed);
  return std::make_unique<LevelPlay>();
}

// The bot's thinking stands in for a player's head and is not the game's: the bench leaves its
// allocations out. The pointer events it sends are the game's input and count.
void AutoplayBot::Poll(std::vector<InputEvent>& events) {
  pointer_.BeginFrame(events);
  if (!Runtime::Exists()) return;
  const RayBatch still;  // the bot only looks: nothing moves while it thinks
  BotAction action = BotAction::LetGo();
  {
    const HeapCounter::Uncounted notTheGame;
    action = Think(Time::time());
  }
  Apply(action);
}

void AutoplayBot::Apply(const BotAction& action) {
  switch (action.kind) {
    case BotAction::Kind::LetGo:
      pointer_.LetGo();
      break;
    case BotAction::Kind::Steer:
      if (joystick_) pointer_.Steer(*joystick_, action.value, play_->scan().worldLayers);
      break;
    case BotAction::Kind::Tap:
      pointer_.Tap(action.value);
      break;
  }
}

BotAction AutoplayBot::Think(float now) {
  if (finished_) return BotAction::LetGo();
  FollowScene(now);
  Watchdog(now);
  if (finished_) return BotAction::LetGo();
  switch (stage_) {
    case Stage::Starting:
      return Start(now);
    case Stage::Playing:
      if (GameManager::Instance->gameState == GameState::GameOver) {
        EndLevel(now);
        return BotAction::LetGo();
      }
      if (play_->Unending(now)) {
        Tally(now);
        Log::Warning("autoplay: level ", row_.level, " goes on with every crewmate dead (its level manager counts ",
                     level_->numCrewmate, " left); the run stops");
        Finish(LevelRow::Result::Stuck);
        return BotAction::LetGo();
      }
      LookAtPlayer();
      return play_->Frame(now);
    case Stage::Ended:
      if (rowOpen_ && row_.result == LevelRow::Result::Won && GameManager::Instance->currentMoney != moneyAtEnd_)
        CompleteRow();
      return finished_ ? BotAction::LetGo() : MoveOn(now);
    case Stage::Aftermath:
      return Retry(now);
    case Stage::Elsewhere:
      break;
  }
  return BotAction::LetGo();
}

// Scene loads happen between frames; the first frame of a new scene decides what comes next.
void AutoplayBot::FollowScene(float now) {
  Runtime& runtime = Runtime::Get();
  if (levelOpen_ && !level_) LeaveLevel();
  if (finished_ || runtime.scenesLoaded() == scenesSeen_) return;
  scenesSeen_ = runtime.scenesLoaded();
  stageSince_ = now;
  stage_ = Stage::Elsewhere;
  joystick_ = nullptr;
  if (LevelManager::Instance && GameManager::Instance) {
    EnterLevel(now);
  } else if (IsAftermath(runtime.sceneName())) {
    const std::vector<Button*> found = runtime.FindAll<Button>();
    sceneButtons_.assign(found.begin(), found.end());
    stage_ = Stage::Aftermath;
  }
}

void AutoplayBot::EnterLevel(float now) {
  if (!play_->Begin(now)) return;
  level_ = play_->scan().manager;
  levelOpen_ = true;
  joystick_ = play_->scan().player->joystick.get();
  levelAtStart_ = GameManager::Instance->currentLevel;
  row_ = LevelRow{};
  row_.level = level_->level;
  rowOpen_ = true;
  stage_ = Stage::Starting;
}

void AutoplayBot::EndLevel(float now) {
  const LevelManager& level = *level_;
  if (GameManager::Instance->currentLevel != levelAtStart_) row_.result = LevelRow::Result::Won;
  else if (level.currentPercentTask >= 1.0f) row_.result = LevelRow::Result::LostTasks;
  else row_.result = LevelRow::Result::LostBody;
  Tally(now);
  moneyAtEnd_ = GameManager::Instance->currentMoney;
  stage_ = Stage::Ended;
  stageSince_ = now;
  joystick_ = nullptr;
}

void AutoplayBot::Tally(float now) {
  row_.seconds = now - playSince_;
  row_.taskBar = level_->currentPercentTask;
  row_.kills = play_->kills();
  row_.sweeps = play_->sweeps();
  row_.ventTrips = play_->ventTrips();
}

// The level scene is gone: a lost level has been reported by now.
void AutoplayBot::LeaveLevel() {
  levelOpen_ = false;
  if (stage_ == Stage::Starting || stage_ == Stage::Playing) return Finish(LevelRow::Result::Stuck);
  if (rowOpen_) CompleteRow();
}

void AutoplayBot::CompleteRow() {
  rowOpen_ = false;
  row_.moneyAfter = GameManager::Instance ? GameManager::Instance->currentMoney : 0;
  report_.Add(row_);
  if (static_cast<int>(report_.rows().size()) >= levels_) finished_ = true;
}

void AutoplayBot::Finish(LevelRow::Result stuck) {
  if (rowOpen_) {
    if (stage_ == Stage::Starting || stage_ == Stage::Playing) row_.result = stuck;
    CompleteRow();
  }
  levelOpen_ = false;
  finished_ = true;
}

void AutoplayBot::Watchdog(float now) {
  const float limit = stage_ == Stage::Playing ? kLevelLimit : kScreenLimit;
  const float since = stage_ == Stage::Playing ? playSince_ : stageSince_;
  if (now - since > limit) {
    if (stage_ == Stage::Playing && level_) Tally(now);
    Log::Warning("autoplay: nothing moves on in scene '", Runtime::Get().sceneName(), "' after ", limit,
                 " s; the run stops");
    Finish(LevelRow::Result::Stuck);
  }
}

// The frame as it was drawn: a player under the floor in a vent hides there on purpose.
void AutoplayBot::LookAtPlayer() {
  const Player* player = play_->scan().player.get();
  const Camera* camera = Camera::main();
  if (!player || !camera || player->IsInVent()) return;
  report_.CountSight(Sightline::Hidden(*camera, player->transform().position()));
}

BotAction AutoplayBot::PressWhenReady(const Button* button, float look, float now) {
  const int worldLayers = levelOpen_ ? play_->scan().worldLayers : 0;
  const auto point = button ? ScreenTargets::PressPoint(*button, worldLayers) : std::nullopt;
  if (!point) {
    seen_ = nullptr;
    return BotAction::LetGo();
  }
  if (seen_ != button) {
    seen_ = button;
    seenSince_ = now;
  }
  if (now - seenSince_ < look || now - lastTap_ < kRetapSeconds) return BotAction::LetGo();
  lastTap_ = now;
  return BotAction::Tap(*point);
}

BotAction AutoplayBot::Start(float now) {
  if (GameManager::Instance->gameState == GameState::Running) {
    stage_ = Stage::Playing;
    playSince_ = now;
    return play_->Frame(now);
  }
  const auto& buttons = play_->scan().buttons;
  return PressWhenReady(ScreenTargets::FindBound(buttons, "StartGameButton", "OnClick"), kLookSeconds, now);
}

// The win popup's next-level button, once the popup is up; a rating popup over it gets a star.
BotAction AutoplayBot::MoveOn(float now) {
  const auto& buttons = play_->scan().buttons;
  const Button* next = ScreenTargets::FindBound(buttons, "UIManager", "OnClickNextLevel");
  const int worldLayers = play_->scan().worldLayers;
  if (next && !ScreenTargets::PressPoint(*next, worldLayers))
    if (const Button* star = ScreenTargets::FindBound(buttons, "RatingPopup", "OnClickStar", kRatingStar))
      if (ScreenTargets::PressPoint(*star, worldLayers)) return PressWhenReady(star, kLookSeconds, now);
  return PressWhenReady(next, kPopupSeconds, now);
}

BotAction AutoplayBot::Retry(float now) {
  const Button* retry = ScreenTargets::FindBound(sceneButtons_, "Retry", "OnClick");
  return PressWhenReady(retry, kAftermathSeconds, now);
}

}  // namespace ch
