#pragma once
#include <vector>

#include "platform/scene.h"
#include "platform/scene/Signal.h"
#include "platform/scene/Singleton.h"

namespace ch {

// The books of one level: crewmates alive, the crew's task progress, the colours still to hand
// out. Decides the one end of the level: the last kill wins it, a full task bar or a found body
// loses it; then freezes play, stores progress and two seconds later opens the win popup or an
// aftermath scene.
class LevelManager : public Component, public Singleton<LevelManager> {
 public:
  static constexpr float kEndDelay = 2.0f;
  static constexpr float kFieldOfView = 65.0f;

  // What the level tells its screen: the task progress (0 to 1) and the crewmates left after
  // each change, and the win, when its popup is due.
  static inline Signal<float, int> onProgress;
  static inline Signal<> onShowWin;

  float currentPercentTask = 0;
  int numCrewmate = 0;
  int level = 0;
  int bonusMoney = 0;
  std::vector<Color> colorCrewmates;

  LevelManager();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void ReadFields(FieldReader& fields) override;

  // A colour no other crewmate of this level has received; white once the pool is empty.
  Color GetRandomColor();
  void AddProcessTask(float _percent);
  void CrewmateDie();
  void EndLevel(bool _win);

 private:
  void ShowWin();
  void ShowLose();
  void ShowRatingPrompt() const;
  void UpdateHud() const;
  void LogEnd(bool _win) const;

  bool emptyPoolReported_ = false;
};

}  // namespace ch
