#include "level/CameraFacing.h"

#include "platform/rendering.h"

namespace ch {

void CameraFacing::Apply(Transform& panel) { Apply({&panel}); }

// Siblings would each work out the same local rotation from the same parent: the first one's is
// copied to the next.
void CameraFacing::Apply(std::initializer_list<Transform*> panels) {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Quat facing = camera->transform().rotation();
  const Transform* turned = nullptr;
  for (Transform* panel : panels) {
    if (turned && panel->parent() == turned->parent()) {
      panel->SetLocalRotation(turned->localRotation());
      continue;
    }
    panel->SetRotation(facing);
    turned = panel;
  }
}

}  // namespace ch
