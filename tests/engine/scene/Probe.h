/*
 * Declares a component whose hooks each append an entry to one static journal, so the order of
 * calls across several objects can be read from a single list.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/scene.h"

namespace ch::test {

// Records its hooks as "label:Hook" so lifecycle tests read as tables.
class Probe : public Component {
 public:
  static std::vector<std::string>& Journal();

  std::string label;
  Ref<GameObject> peer;
  bool peerFoundAtAwake = false;
  int updates = 0;

  Probe();
  void ReadFields(FieldReader& fields) override;
  void Awake() override;
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override;
  void LateUpdate() override { Note("LateUpdate"); }
  void OnGUI() override { Note("OnGUI"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Ping() { Note("Ping"); }

 private:
  // The label is read at the moment of the call, so a hook that runs before it is set is noted as
  // ":Hook".
  void Note(const char* hook) { Journal().push_back(label + ":" + hook); }
};

}  // namespace ch::test
