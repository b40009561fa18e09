/*
 * Asks the runtime to release memory when the component is destroyed.
 */
#include "level/EjectScene.h"

namespace ch {

CH_REGISTER_COMPONENT(EjectScene);

void EjectScene::OnDestroy() { Runtime::Get().ReleaseMemory(); }

}  // namespace ch
