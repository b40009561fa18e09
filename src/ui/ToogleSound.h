#pragma once
#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// The sound switch. Its toggle stands for sound off; the choice is stored as "Mute"
// (1: sound on), and a fresh install plays silent.
class ToogleSound : public Component {
 public:
  Ref<Toggle> toggleOff;

  ToogleSound();
  void ReadFields(FieldReader& fields) override;
  void Start() override;

  // Bound to the sound control; `_val` is true when the player turns sound on.
  void OnToogleChange(bool _val);
};

}  // namespace ch
