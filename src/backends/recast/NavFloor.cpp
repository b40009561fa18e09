#include "platform/navigation.h"

namespace ch {

CH_REGISTER_COMPONENT(NavFloor);

}  // namespace ch
