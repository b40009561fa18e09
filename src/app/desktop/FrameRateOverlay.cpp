/*
 * Builds the overlay object and gives the input a toggle for it.
 */
#include "app/desktop/FrameRateOverlay.h"

#include "ui/FPSDisplay.h"

namespace ch {

GameObject* FrameRateOverlay::Add(Runtime& runtime, SdlInput& input, bool shown) {
  GameObject* overlay = runtime.CreateObject("FrameRateOverlay");
  overlay->AddComponent<FPSDisplay>();
  runtime.KeepAcrossLoads(overlay);
  overlay->SetActive(shown);
  // A Ref lets the toggle see that the object is gone and do nothing.
  const Ref<GameObject> ref(overlay);
  input.SetOverlayToggle([ref] {
    if (GameObject* o = ref.get()) o->SetActive(!o->activeSelf());
  });
  return overlay;
}

}  // namespace ch
