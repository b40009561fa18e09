#pragma once
#include <vector>

#include "level/ButtonKill.h"
#include "level/DieObj.h"
#include "level/TaskObject.h"
#include "platform/animation.h"
#include "platform/navigation.h"
#include "platform/rendering.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace ch {

class Player;

// A computer-controlled crew member: once the level runs it walks from task spot to task spot
// in order, works at each while a slider over its head fills, and adds the spot's share to the
// level's task bar. Near the player it offers a kill button; walking into a body loses the level.
class Crewmate : public Component {
 public:
  static constexpr int kHatCount = 19;  // hat models "0" to "18"

  Ref<Animator> mAnimator;
  std::vector<Ref<TaskObject>> listTask;
  float moveSpeed = 0;
  Ref<NavMeshAgent> meshAgent;
  Ref<GameObject> canvasTask;
  Ref<Canvas> canvasHUD;
  Ref<Canvas> canvasScare;
  Ref<GameObject> waterEffect;
  Ref<ButtonKill> buttonKill;
  Ref<GameObject> trail;
  Ref<Slider> sliderTask;
  Color color;
  Ref<Renderer> bodyRender;
  Ref<Renderer> backPack;
  Ref<DieObj> dieObj;  // the body left behind, a separate object, inactive until the death
  std::vector<Ref<GameObject>> listHats;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDestroy() override;
  void ReadFields(FieldReader& fields) override;

  void SetColor();
  void RandomHat();
  void MoveToTask();
  void StartGame() { MoveToTask(); }
  void DoTask();
  void CompleteAllTask();
  void ShowButtonKill(Player* player);
  void HideButtonKill();
  void Suprise(GameObject& body);
  void Die();

  int CurrentTaskIndex() const { return currentTask; }
  bool IsActivated() const { return isActived; }

 private:
  TaskObject* CurrentSpot() const;
  void CompleteTask();
  void ShowWalking();
  void ShowIdle();
  void FaceCamera();

  int currentTask = 0;
  bool isDoingTask = false;
  bool isActived = false;
  TweenId IDTweenTask;
  float taskValue_ = 0;  // the task tween's latest value
};

}  // namespace ch
