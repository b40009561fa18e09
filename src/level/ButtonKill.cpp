/*
 * Supplies the tag that marks a world button as a kill button.
 */
#include "level/ButtonKill.h"

#include "progress/Constant.h"

namespace ch {

CH_REGISTER_COMPONENT(ButtonKill);

const char* ButtonKill::buttonTag() const { return Constant::TAG_BUTTON_KILL; }

}  // namespace ch
