/*
 * Supplies the broom button's tag and, at the start, gives its canvas, if there is one, the main
 * camera.
 */
#include "level/ButtonBroom.h"

#include "platform/ui.h"
#include "progress/Constant.h"

namespace ch {

CH_REGISTER_COMPONENT(ButtonBroom);

void ButtonBroom::Start() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->worldCamera = Camera::main();
}

const char* ButtonBroom::buttonTag() const { return Constant::TAG_BUTTON_BROOM; }

}  // namespace ch
