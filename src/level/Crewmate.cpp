/*
 * Walks a crewmate from task spot to task spot until its list is done, it finds a body or it is
 * killed. Start picks its looks and sends the agent off; Update starts DoTask on arrival, and the
 * task's tween ends in CompleteTask, which credits the level and moves on. Two flags steer this:
 * isDoingTask keeps a task from starting twice, and isActived, set on the first running frame,
 * must be true for Die to act.
 */
#include "level/Crewmate.h"

#include <string>

#include "level/CameraControl.h"
#include "level/CameraFacing.h"
#include "level/LevelManager.h"
#include "level/MaterialTint.h"
#include "level/Player.h"
#include "progress/Constant.h"
#include "progress/GameManager.h"

namespace ch {

CH_REGISTER_COMPONENT(Crewmate);

void Crewmate::ReadFields(FieldReader& fields) {
  fields.Require<LevelManager>("LevelManager");  // which counts the tasks and the deaths
  fields("mAnimator", mAnimator);
  fields("listTask", listTask);
  fields("moveSpeed", moveSpeed);
  fields("meshAgent", meshAgent);
  fields("canvasTask", canvasTask);
  fields("canvasHUD", canvasHUD);
  fields("canvasScare", canvasScare);
  fields("waterEffect", waterEffect);
  fields("buttonKill", buttonKill);
  fields("trail", trail);
  fields("sliderTask", sliderTask);
  fields("bodyRender", bodyRender);
  fields("backPack", backPack);
  fields("dieObj", dieObj);
  fields("listHats", listHats);
}

void Crewmate::Start() {
  meshAgent->speed = moveSpeed;
  SetColor();
  if (!CurrentSpot())
    Log::Warning("crewmate '", gameObject().name, "' has no task spot; it stays where it is and does no task");
  MoveToTask();
}

void Crewmate::SetColor() {
  // One colour serves the suit, the backpack and the dead body, and is kept for Die to pass on.
  color = LevelManager::Instance->GetRandomColor();
  MaterialTint::TintFirstOfAll(*bodyRender, color);
  MaterialTint::TintSingle(*backPack, color);
  if (dieObj) dieObj->Tint(color);
  RandomHat();
}

void Crewmate::RandomHat() {
  // A hat is found by its object name, the number in decimal, and not by its place in the list.
  const std::string name = std::to_string(Random::Range(0, kHatCount));
  for (const Ref<GameObject>& hat : listHats)
    if (hat && hat->name == name) {
      hat->SetActive(true);
      return;
    }
  Log::Warning("crewmate '", gameObject().name, "' has no hat model \"", name, "\"; it goes without a hat");
}

TaskObject* Crewmate::CurrentSpot() const {
  // An empty list, an index out of range and an unset entry all come back as null, so callers need
  // a single test.
  if (currentTask < 0 || currentTask >= static_cast<int>(listTask.size())) return nullptr;
  return listTask[static_cast<std::size_t>(currentTask)].get();
}

void Crewmate::MoveToTask() {
  if (const TaskObject* spot = CurrentSpot()) meshAgent->SetDestination(spot->transform().position());
}

void Crewmate::Update() {
  FaceCamera();
  if (GameManager::Instance->gameState != GameState::Running) {
    meshAgent->isStopped = true;
    return;
  }
  // Done once only, so an agent that Suprise has stopped is not released again by the next running
  // frame.
  if (!isActived) {
    isActived = true;
    meshAgent->isStopped = false;
  }
  // Movement is tested before distance, so the task starts only once the crewmate has come to rest
  // and not while it is still gliding in.
  if (Magnitude(meshAgent->velocity()) > 0.0f) {
    ShowWalking();
    return;
  }
  const TaskObject* spot = CurrentSpot();
  if (!spot) {
    ShowIdle();
  } else if (Distance(transform().position(), spot->transform().position()) <= meshAgent->stoppingDistance) {
    ShowIdle();
    if (!isDoingTask) DoTask();
  } else {
    // At rest but still short of the spot, for instance before the agent has set off.
    ShowWalking();
  }
}

void Crewmate::FaceCamera() {
  CameraFacing::Apply({&canvasHUD->transform(), &canvasTask->transform(), &canvasScare->transform()});
}

void Crewmate::ShowWalking() {
  trail->SetActive(true);
  mAnimator->SetFloat(Constant::ANIM_SPEED, 1.0f);
}

void Crewmate::ShowIdle() {
  trail->SetActive(false);
  mAnimator->SetFloat(Constant::ANIM_SPEED, -1.0f);
}

// Needs a current spot, which Update has checked before calling.
void Crewmate::DoTask() {
  isDoingTask = true;
  canvasTask->SetActive(true);
  sliderTask->SetValue(0.0f);
  taskValue_ = 0.0f;
  // The tween runs from 0 to 1 over the spot's timeToDone. Its setter only stores the value;
  // OnUpdate passes it to the slider.
  IDTweenTask = Tween::Float([] { return 0.0f; }, [this](float value) { taskValue_ = value; }, 1.0f,
                             CurrentSpot()->timeToDone, &gameObject())
                    .OnUpdate([this] { sliderTask->SetValue(taskValue_); })
                    .OnComplete([this] { CompleteTask(); });
}

// Adding the share may end the level; the crewmate still moves on, and the frozen state stops
// its agent from the next frame.
void Crewmate::CompleteTask() {
  LevelManager::Instance->AddProcessTask(CurrentSpot()->percent);
  // With three spots, index 2 is the last. There isDoingTask stays true on purpose: the crewmate
  // still stands at the spot, and clearing the flag would make Update start the same task again.
  if (currentTask >= static_cast<int>(listTask.size()) - 1) {
    CompleteAllTask();
    return;
  }
  // The index must advance before MoveToTask, which reads it to find the next spot.
  ++currentTask;
  isDoingTask = false;
  canvasTask->SetActive(false);
  MoveToTask();
}

void Crewmate::CompleteAllTask() { canvasTask->SetActive(false); }

void Crewmate::ShowButtonKill(Player* player) {
  canvasHUD->gameObject().SetActive(true);
  canvasScare->gameObject().SetActive(false);
  // Set replaces any earlier action, so repeated contacts do not pile up. The tap only marks the
  // target.
  buttonKill->OnClick.Set([killer = Ref<Player>(player), self = Ref<GameObject>(&gameObject())] {
    if (killer) killer->target = self;
  });
}

void Crewmate::HideButtonKill() {
  canvasHUD->gameObject().SetActive(false);
  buttonKill->OnClick.Clear();
}

void Crewmate::OnTriggerEnter(Collider& other) {
  if (other.gameObject().CompareTag(Constant::TAG_BODY)) Suprise(other.gameObject());
}

// Ends the level even when it is already over; the level manager keeps only the first end.
void Crewmate::Suprise(GameObject& body) {
  // A task left running could still complete, crediting the level and sending the crewmate on to
  // its next spot.
  Tween::Kill(IDTweenTask);
  meshAgent->isStopped = true;
  canvasTask->SetActive(false);
  mAnimator->SetTrigger(Constant::ANIM_SUPRIE);
  canvasScare->gameObject().SetActive(true);
  waterEffect->SetActive(true);
  Vec3 towards = body.transform().position() - transform().position();
  // Without the height difference the crewmate turns only about the vertical axis. A body straight
  // above or below leaves no direction to face, so the rotation is then kept.
  towards.y = 0.0f;
  if (Magnitude(towards) > 0.0f) transform().SetRotation(LookRotation(towards));
  LevelManager::Instance->EndLevel(false);
  if (CameraControl* camera = CameraControl::Instance.get()) camera->MoveCamToReporter(gameObject());
}

void Crewmate::Die() {
  // Keeps a second call from counting the same death twice; a crewmate that has not yet had a
  // running frame cannot die either.
  if (!isActived) return;
  isActived = false;
  gameObject().SetActive(false);
  dieObj->transform().SetPosition(transform().position());
  // The body takes the crewmate's own colour, so the player can tell who was killed.
  dieObj->Active(color);
  Tween::Kill(IDTweenTask);
  LevelManager::Instance->CrewmateDie();
}

// Leaving the level ends every tween at once, so none outlives the objects it moves.
void Crewmate::OnDestroy() { Tween::KillAll(); }

}  // namespace ch
