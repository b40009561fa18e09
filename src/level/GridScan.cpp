/*
 * One endless tween on local y does all the work, without per-frame code.
 */
#include "level/GridScan.h"

#include "platform/tween.h"

namespace ch {

CH_REGISTER_COMPONENT(GridScan);

void GridScan::Start() {
  Tween::MoveLocalY(transform(), transform().localPosition().y - kDrop, kSeconds).SetLoops(-1, LoopType::Yoyo);
}

}  // namespace ch
