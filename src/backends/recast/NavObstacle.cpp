#include "platform/navigation.h"

namespace ch {

CH_REGISTER_COMPONENT(NavObstacle);

}  // namespace ch
