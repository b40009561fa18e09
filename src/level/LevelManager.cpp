/*
 * Keeps the level's two counters and ends the level when one reaches its limit. AddProcessTask and
 * CrewmateDie each change a counter, raise onProgress and then call EndLevel, which sets GameOver
 * and schedules ShowWin or ShowLose by the names registered in the constructor. A loss can also be
 * declared by calling EndLevel directly, without either counter being at its limit.
 */
#include "level/LevelManager.h"

#include <string>

#include "platform/audio.h"
#include "platform/prefs.h"
#include "platform/rendering.h"
#include "progress/Constant.h"
#include "progress/GameManager.h"
#include "progress/StoredRange.h"
#include "services/AnalyticsManager.h"

namespace ch {

CH_REGISTER_COMPONENT(LevelManager);

namespace {
constexpr const char* kControlCanvas = "CanvasControl";
constexpr const char* kRateHolder = "Rate";
}  // namespace

LevelManager::LevelManager() {
  RegisterInvoke("ShowWin", &LevelManager::ShowWin);
  RegisterInvoke("ShowLose", &LevelManager::ShowLose);
}

void LevelManager::Awake() {
  TakeInstance();
  if (Camera* camera = Camera::main()) camera->fieldOfView = kFieldOfView;
}

// Sound stays off until the player turns it on: a missing "Mute" reads as 0.
void LevelManager::Start() {
  GameManager::Instance->gameState = GameState::Start;
  if (AudioListener* listener = AudioListener::Find()) listener->SetEnabled(Prefs::Get().GetInt(Constant::KEY_MUTE, 0) > 0);
}

void LevelManager::OnDestroy() {
  Runtime::Get().ReleaseMemory();
  ReleaseInstance();
}

void LevelManager::ReadFields(FieldReader& fields) {
  fields.Require<GameManager>("GameManager");  // kept from the loading scene: the player's progress
  fields.Optional("currentPercentTask", currentPercentTask);
  fields("numCrewmate", numCrewmate);
  fields("level", level);
  fields("bonusMoney", bonusMoney);
  fields("colorCrewmates", colorCrewmates);
}

Color LevelManager::GetRandomColor() {
  if (colorCrewmates.empty()) {
    if (!emptyPoolReported_)
      Log::Warning("level ", level, ": the crewmate colour pool is empty; further crewmates are white");
    emptyPoolReported_ = true;
    return Color::White();
  }
  // The upper bound must be exclusive for the index to fit: five colours give 0 to 4. Erasing the
  // entry afterwards keeps it from being handed out twice.
  const int i = Random::Range(0, static_cast<int>(colorCrewmates.size()));
  const Color color = colorCrewmates[static_cast<std::size_t>(i)];
  colorCrewmates.erase(colorCrewmates.begin() + i);
  return color;
}

void LevelManager::AddProcessTask(float _percent) {
  currentPercentTask += _percent;
  UpdateHud();
  if (currentPercentTask >= 1.0f) EndLevel(false);
}

void LevelManager::CrewmateDie() {
  numCrewmate -= 1;
  UpdateHud();
  if (numCrewmate <= 0) EndLevel(true);
}

void LevelManager::EndLevel(bool _win) {
  GameManager& game = *GameManager::Instance;
  // The first outcome stands: a kill or a finished task during the delay before the popup or scene
  // change finds GameOver here, so it can neither reverse the result nor advance the level twice.
  if (game.gameState == GameState::GameOver) return;
  game.gameState = GameState::GameOver;
  LogEnd(_win);
  if (GameObject* controls = GameObject::Find(kControlCanvas)) controls->SetActive(false);
  if (_win) {
    // The win is saved at once, not when the popup opens, so quitting during the delay does not
    // lose it.
    game.currentLevel = kLevelRange.Add(game.currentLevel, 1);
    game.SaveInfo();
    Invoke("ShowWin", kEndDelay);
  } else {
    Invoke("ShowLose", kEndDelay);
  }
}

void LevelManager::ShowWin() {
  onShowWin.Raise();
  // Only multiples of NUM_SHOW_RATE qualify: if it were 5, levels 5 and 10 would ask, and 7 would
  // not.
  if (!Prefs::Get().HasKey(Constant::KEY_RATED) && level % Constant::NUM_SHOW_RATE == 0) ShowRatingPrompt();
  AnalyticsManager::Instance->TrackingLevelWin(level);
}

// The scene change happens at the end of the frame, after the loss is reported.
void LevelManager::ShowLose() {
  Runtime::Get().LoadScene(currentPercentTask >= 1.0f ? "ReportScene" : "EjectScene");
  AnalyticsManager::Instance->TrackingLevelLose(level);
}

void LevelManager::ShowRatingPrompt() const {
  GameObject* holder = GameObject::Find(kRateHolder);
  // The prompt is the holder's first child; with no holder or no child, nothing is shown.
  if (holder && holder->transform().childCount() > 0) holder->transform().GetChild(0)->gameObject().SetActive(true);
}

void LevelManager::UpdateHud() const { onProgress.Raise(currentPercentTask, numCrewmate); }

void LevelManager::LogEnd(bool _win) const {
  const char* outcome = _win ? " won" : currentPercentTask >= 1.0f ? " lost (tasks)" : " lost (body)";
  Log::Info("level ", level, outcome, " at ", Time::time(), " s");
}

}  // namespace ch
