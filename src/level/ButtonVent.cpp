/*
 * Supplies the tag that marks a world button as a vent button.
 */
#include "level/ButtonVent.h"

#include "progress/Constant.h"

namespace ch {

CH_REGISTER_COMPONENT(ButtonVent);

const char* ButtonVent::buttonTag() const { return Constant::TAG_BUTTON_VENT; }

}  // namespace ch
