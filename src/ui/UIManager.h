#pragma once
#include <string>

#include "platform/scene.h"
#include "platform/scene/Singleton.h"
#include "platform/ui.h"
#include "progress/TypeItem.h"

namespace ch {

class EffectDiamond;
class Player;
class Vent;

// The level scene's screen controller: the in-level HUD, the win popup with its bonus bar, the
// full bonus bar and the bonus-item panel, and the money count that leads to the next level.
class UIManager : public Component, public Singleton<UIManager> {
 public:
  static constexpr int kBonusStep = 20;  // percent of the bonus bar a win adds
  static constexpr float kFillSeconds = 0.3f;
  static constexpr int kRewardFactor = 5;  // a win pays this many times the level's bonus money
  static constexpr int kCountSteps = 6;    // flying icons of the money count
  static constexpr float kChangeSceneDelay = 0.5f;  // after the last icon has arrived

  Ref<Button> ventButton;
  Ref<Slider> taskProcess;
  Ref<Text> txtNumVremate;
  Ref<GameObject> winPopup;
  Ref<Text> moneyReward;
  Ref<Text> curentMoney;
  Ref<Image> bonusMain;
  Ref<Image> bonusProcess;
  Ref<Button> claimGacha;
  Ref<Button> rewardButton;
  Ref<Text> percentText;
  Ref<Slider> slideBonus;
  Ref<EffectDiamond> effectDiamon;
  int totaMoney = 0;
  Ref<Text> txtLevel;
  Ref<GameObject> conffeti;
  Ref<GameObject> inGameUI;
  Ref<GameObject> gameStartText;
  Ref<GameObject> gachaPanel;
  Ref<GameObject> lightGacha;
  Ref<Image> iconGacha;

  UIManager();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void ReadFields(FieldReader& fields) override;

  // The start button was pressed: show the HUD and let the level run.
  void StartGame();
  // Task progress (0 to 1) on the task bar and the crewmates left, at least two digits.
  void UpdateUIInGame(float percent, int numCrew);
  // The level was won: money, reward and bonus bar, which then moves on by one step.
  void ShowWinPopup();
  // The bonus bar's step, from where it is to the stored value plus one step.
  void FillProcess();
  // The bonus bar reached 100: the bar makes way for the claim button.
  void OnFullBonus();
  // The bonus-item video has paid out: present the item.
  void ShowGacha(const std::string& name, TypeItem type);
  // Bound to the claim button: the bonus item is paid by a rewarded video.
  void OnClickClaimGacha();

  // Listeners are added, never replaced: a second call leaves both pairs on the button.
  void ShowButonVent(Vent* vent, Player* player);
  void HideButtonVent();

  // Bound to the next-level button; pays the level once, however often it is pressed.
  void OnClickNextLevel();
  // Counts `money` up in the money label, one flying icon at a time.
  void ShowMoneyBonus(int money);
  // A flying icon has arrived; the last one shows the true total and leads to the next level.
  void OnCountMoney();
  // Loads the next level (after the last level, the first).
  void ChangeScene();

  // `value` with the "00" number format: at least two digits (7 reads 07, 123 reads 123).
  static std::string TwoDigits(int value);
  // `value` in the general number format (up to seven significant digits) and "%".
  static std::string Percent(float value);
  // The whole part of `value` followed by "%".
  static std::string WholePercent(float value);

 private:
  void ShowBonusFill(float fraction, bool last);

  float fillValue_ = 0;  // the bonus bar tween's latest value
  int countJumpMoney = 0;  // icons arrived; never reset, later arrivals only add
  int countMoney = 0;      // money each arriving icon adds
  bool isClickedButton = false;
};

}  // namespace ch
