#pragma once
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace ch {

// A label showing the level being played.
class LblLevel : public Component {
 public:
  Ref<Text> lblLevel;

  // "关卡12" for level 12; every level label of the game reads this way.
  static std::string LevelText(int level);

  void ReadFields(FieldReader& fields) override;
  void Start() override;
};

}  // namespace ch
