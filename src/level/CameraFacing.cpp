#include "level/CameraFacing.h"

#include "platform/rendering.h"

namespace ch {

void CameraFacing::Apply(Transform& panel) {
  const Camera* camera = Camera::main();
  if (camera) panel.SetRotation(camera->transform().rotation());
}

}  // namespace ch
