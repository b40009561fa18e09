#pragma once
#include "platform/scene.h"

namespace ch {

// The way back from an aftermath scene: plays the current level again.
class Retry : public Component {
 public:
  Retry();
  // Bound to the retry button. A lost level has not advanced, so this is the same level.
  void OnClick();
};

}  // namespace ch
