/*
 * Turns events and button presses into changes on the level's screen. Awake subscribes to the
 * level, game and ad events, while the constructor registers the methods that are called by name.
 * A win opens the popup and starts the bonus bar's tween, whose completion hands the step to
 * GameManager. The next-level press pays first and then starts the flying icons; OnCountMoney
 * counts their arrivals, and the sixth schedules ChangeScene. The money label runs on its own copy
 * of the balance, totaMoney, until that last arrival.
 */
#include "ui/UIManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "level/LevelManager.h"
#include "level/Player.h"
#include "level/Vent.h"
#include "platform/tween.h"
#include "progress/Constant.h"
#include "progress/GameManager.h"
#include "services/AdManager.h"
#include "ui/EffectDiamond.h"
#include "ui/LblLevel.h"

namespace ch {

CH_REGISTER_COMPONENT(UIManager);

namespace {
constexpr float kLightTurnSeconds = 8.0f;
}  // namespace

UIManager::UIManager() {
  // OnCountMoney asks for ChangeScene by this same string, so the two must change together.
  RegisterInvoke("ChangeScene", &UIManager::ChangeScene);
  RegisterInvoke("OnClickNextLevel", &UIManager::OnClickNextLevel);
  RegisterInvoke("OnClickClaimGacha", &UIManager::OnClickClaimGacha);
}

void UIManager::Awake() {
  // An instance that does not get the singleton's place subscribes to nothing, so no event is
  // handled twice.
  if (!TakeInstance()) return;
  LevelManager::onProgress.Listen(this, [this](float percent, int numCrew) { UpdateUIInGame(percent, numCrew); });
  LevelManager::onShowWin.Listen(this, [this] { ShowWinPopup(); });
  GameManager::onFullBonus.Listen(this, [this] { OnFullBonus(); });
  AdManager::onItemBonusPaid.Listen(this, [this](const std::string& name, TypeItem type) { ShowGacha(name, type); });
}

void UIManager::Start() {
  // Needs a LevelManager by now. The HUD is painted once from its current values, without waiting
  // for the first onProgress event.
  const LevelManager& level = *LevelManager::Instance;
  txtLevel->text = LblLevel::LevelText(level.level);
  UpdateUIInGame(level.currentPercentTask, level.numCrewmate);
}

void UIManager::OnDestroy() { ReleaseInstance(); }

void UIManager::ReadFields(FieldReader& fields) {
  fields("ventButton", ventButton);
  fields("taskProcess", taskProcess);
  fields("txtNumVremate", txtNumVremate);
  fields("winPopup", winPopup);
  fields("moneyReward", moneyReward);
  fields("curentMoney", curentMoney);
  fields("bonusMain", bonusMain);
  fields("bonusProcess", bonusProcess);
  fields("claimGacha", claimGacha);
  fields("rewardButton", rewardButton);
  fields("percentText", percentText);
  fields("slideBonus", slideBonus);
  fields("effectDiamon", effectDiamon);
  fields("txtLevel", txtLevel);
  fields("conffeti", conffeti);
  fields("inGameUI", inGameUI);
  fields("gameStartText", gameStartText);
  fields("gachaPanel", gachaPanel);
  fields("lightGacha", lightGacha);
  fields("iconGacha", iconGacha);
}

void UIManager::StartGame() {
  inGameUI->SetActive(true);
  gameStartText->SetActive(true);
  GameManager::Instance->StartGame();
}

void UIManager::UpdateUIInGame(float percent, int numCrew) {
  txtNumVremate->text = TwoDigits(numCrew);
  taskProcess->SetValue(percent);
}

std::string UIManager::TwoDigits(int value) {
  char digits[16];
  // The sign is added by hand because %02d counts it in the width: -7 would come out as -7, while
  // this gives -07.
  std::snprintf(digits, sizeof digits, "%02d", std::abs(value));
  return value < 0 ? std::string("-") + digits : std::string(digits);
}

std::string UIManager::Percent(float value) {
  char text[32];
  // The g format drops trailing zeros, so 40.0 reads 40% and 62.5 reads 62.5%.
  std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(value));
  return text;
}

// The level has not paid yet: the money shown is what the player had before the win.
void UIManager::ShowWinPopup() {
  const GameManager& game = *GameManager::Instance;
  winPopup->SetActive(true);
  inGameUI->SetActive(false);
  // OnCountMoney adds to this copy, so the popup has to open before the money count begins.
  totaMoney = game.currentMoney;
  curentMoney->text = std::to_string(totaMoney);
  // processBonus is in whole percent, while the bars take a fraction: 40 gives the label 40% and a
  // fill of 0.4.
  percentText->text = std::to_string(game.processBonus) + "%";
  bonusProcess->fillAmount = static_cast<float>(game.processBonus) / 100.0f;
  slideBonus->SetValue(static_cast<float>(game.processBonus) / 100.0f);
  rewardButton->gameObject().SetActive(false);
  moneyReward->text = std::to_string(kRewardFactor * LevelManager::Instance->bonusMoney);
  bonusMain->sprite = game.GetSpriteBlack(game.currentItemBonus, game.currentTypeItem);
  bonusProcess->sprite = game.GetSprite(game.currentItemBonus, game.currentTypeItem);
  conffeti->SetActive(true);
  // Has to follow the fill set above, because the tween takes its start from bonusProcess.
  FillProcess();
}

// The getter returns the captured start for the whole tween; the bar is paid into the stored
// progress only when the tween completes.
void UIManager::FillProcess() {
  const float start = bonusProcess->fillAmount;
  // With 40 stored the bar runs from 0.4 to 0.6, and completion then passes 20 to GetProcessBonus.
  const float end = static_cast<float>(GameManager::Instance->processBonus + kBonusStep) / 100.0f;
  fillValue_ = start;
  // The label takes its exact form only on an update whose value equals end, with no tolerance.
  Tween::Float([start] { return start; }, [this](float value) { fillValue_ = value; }, end, kFillSeconds, &gameObject())
      .OnUpdate([this, end] { ShowBonusFill(fillValue_, fillValue_ == end); })
      .OnComplete([] { GameManager::Instance->GetProcessBonus(kBonusStep); });
}

// While the bar moves the label shows whole percent; the last step shows the exact value.
void UIManager::ShowBonusFill(float fraction, bool last) {
  bonusProcess->fillAmount = fraction;
  slideBonus->SetValue(fraction);
  percentText->text = last ? Percent(fraction * 100.0f) : WholePercent(fraction * 100.0f);
}

// Rounds down, so a bar at 59.9 still reads 59% and does not show 60% early.
std::string UIManager::WholePercent(float value) { return std::to_string(static_cast<int>(std::floor(value))) + "%"; }

void UIManager::OnFullBonus() {
  slideBonus->gameObject().SetActive(false);
  claimGacha->gameObject().SetActive(true);
}

void UIManager::ShowGacha(const std::string& name, TypeItem type) {
  claimGacha->gameObject().SetActive(false);
  gachaPanel->SetActive(true);
  // A turn of 360 degrees ends in the orientation it began with, hence FullTurn. The loop count -1
  // repeats it without end, and Yoyo runs every second turn backwards.
  Tween::Rotate(lightGacha->transform(), Vec3(0, 0, 360), kLightTurnSeconds, RotateMode::FullTurn)
      .SetLoops(-1, LoopType::Yoyo);
  iconGacha->sprite = GameManager::Instance->GetSprite(name, type);
}

// Only asks for the video. The panel opens later, in ShowGacha, when onItemBonusPaid arrives.
void UIManager::OnClickClaimGacha() { AdManager::Instance->ShowRewardAd(TypeReward::ItemBonus); }

// The listeners hold weak references: a vent or player gone by the time of the click is skipped.
void UIManager::ShowButonVent(Vent* vent, Player* player) {
  ventButton->gameObject().SetActive(true);
  const Ref<Vent> ventRef(vent);
  const Ref<Player> playerRef(player);
  ventButton->AddListener([ventRef] {
    if (Vent* v = ventRef.get()) v->OpenVent();
  });
  ventButton->AddListener([ventRef, playerRef] {
    if (Player* p = playerRef.get()) p->JumpVent(ventRef.get());
  });
}

void UIManager::HideButtonVent() {
  ventButton->gameObject().SetActive(false);
  // Undoes what ShowButonVent added; without it the button would still act on this vent when it is
  // shown for the next one.
  ventButton->RemoveAllListeners();
}

void UIManager::OnClickNextLevel() {
  if (isClickedButton) return;
  isClickedButton = true;
  // With a bonus of 60, GetMoney receives 300 at once, while the count on screen runs over the 60.
  const int bonusMoney = LevelManager::Instance->bonusMoney;
  GameManager::Instance->GetMoney(kRewardFactor * bonusMoney);
  ShowMoneyBonus(bonusMoney);
}

// The count runs over the plain bonus money in whole steps; the last arrival shows the true total.
void UIManager::ShowMoneyBonus(int money) {
  // Integer division drops the rest: a bonus of 50 gives 8 per icon, so six arrivals count 48
  // before the label changes to the real balance.
  effectDiamon->numPerDiamond = money / kCountSteps;
  countMoney = money / kCountSteps;
  effectDiamon->StartEffect();
}

void UIManager::OnCountMoney() {
  ++countJumpMoney;
  totaMoney += countMoney;
  curentMoney->text = std::to_string(totaMoney);
  // Testing for equality keeps a seventh arrival from scheduling ChangeScene again.
  if (countJumpMoney != kCountSteps) return;
  curentMoney->text = std::to_string(GameManager::Instance->currentMoney);
  Invoke("ChangeScene", kChangeSceneDelay);
}

// Past the last level play starts over at the first; the number is stored at the next save.
void UIManager::ChangeScene() {
  GameManager& game = *GameManager::Instance;
  // At 0 the bar starts afresh, so a new bonus item is asked for before the next level loads.
  if (game.processBonus == 0) game.GetRandomBonusReward();
  // MAX_LEVEL itself still loads. The wrap must come before the scene's name is built from the
  // number.
  if (game.currentLevel > Constant::MAX_LEVEL) game.currentLevel = 1;
  Runtime::Get().LoadScene("Level_" + std::to_string(game.currentLevel));
}

}  // namespace ch
