/*
 * Supplies the tag that marks a world button as a door button.
 */
#include "level/ButtonDoor.h"

#include "progress/Constant.h"

namespace ch {

CH_REGISTER_COMPONENT(ButtonDoor);

const char* ButtonDoor::buttonTag() const { return Constant::TAG_BUTTON_DOOR; }

}  // namespace ch
