#include <algorithm>

#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/UiRaycaster.h"
#include "platform/input.h"

namespace ch {

namespace {
const Canvas* RootOf(const Selectable& widget) { return RectLayout::RootCanvasOf(widget.gameObject()); }

bool gAnsweredGamepad = false;
}  // namespace

void UiEvents::SyncCanvases() {
  for (const Canvas* canvas : CanvasRegistry::enabled())
    if (canvas->isRootCanvas()) RectLayout::Sync(*canvas);
  layoutStale_ = false;
  laidOutWidth_ = Screen::width();
  laidOutHeight_ = Screen::height();
}

bool UiEvents::LayoutStale() const {
  return layoutStale_ || laidOutWidth_ != Screen::width() || laidOutHeight_ != Screen::height();
}

namespace {
// More fingers than a screen tells apart: a press during play adds no memory.
constexpr std::size_t kPressesHeld = 10;
}  // namespace

UiEvents::UiEvents() { presses_.reserve(kPressesHeld); }

// Each pointer presses, drags and releases on its own, so a thumb held on one control does not
// block a tap elsewhere.
void UiEvents::BeginFrame() {
  if (LayoutStale()) SyncCanvases();
  gAnsweredGamepad = false;
  const InputSystem* input = InputSystem::current();
  if (!input) return;
  const InputState& s = input->state();
  if (s.gamepadDown & (1u << static_cast<unsigned>(GamepadButton::A))) AnswerGamepad();
  for (const PointerState& pointer : s.pointers) Follow(pointer);
  std::erase_if(presses_, [](const Press& press) { return !press.widget; });
}

void UiEvents::Follow(const PointerState& pointer) {
  Ref<Selectable>& pressed = PressedBy(pointer.id);
  if (pointer.down) {
    pressed = nullptr;  // released and pressed again within the frame: the earlier press lapses
    PressAt(pressed, pointer.pressPosition);
    if (!pointer.held) {
      ReleaseAt(pressed, pointer.position);
      return;
    }
  } else if (pointer.up) {
    ReleaseAt(pressed, pointer.position);
    return;
  }
  if (pointer.held) DragTo(pressed, pointer.position);
}

Ref<Selectable>& UiEvents::PressedBy(int pointer) {
  for (Press& press : presses_)
    if (press.pointer == pointer) return press.widget;
  return presses_.emplace_back(Press{pointer, nullptr}).widget;
}

void UiEvents::Draw() { SyncCanvases(); }

// Every root canvas of the scene, shown or not, lists its elements while the scene loads, so that
// one first shown during play takes no memory for its list. A nested canvas's elements are in its
// root's list.
void UiEvents::SceneBuilt() {
  layoutStale_ = true;
  for (const Canvas* canvas : Runtime::Get().FindAll<Canvas>())
    if (canvas->isRootCanvas()) RectLayout::Walk(*canvas);
}

void UiEvents::SceneLeaving() { presses_.clear(); }

void UiEvents::PressAt(Ref<Selectable>& pressed, Vec2 screenPoint) {
  UiHit hit = UiRaycaster::Raycast(screenPoint);
  if (!hit.widget || !hit.widget->interactable) return;
  pressed = hit.widget;
  hit.widget->OnPointerPress(hit.canvasPoint);
}

void UiEvents::DragTo(const Ref<Selectable>& pressed, Vec2 screenPoint) {
  Selectable* widget = pressed.get();
  if (!widget || !widget->isActiveAndEnabled() || !widget->interactable) return;
  const Canvas* root = RootOf(*widget);
  Vec2 point;
  float distance = 0;
  if (root && UiRaycaster::CanvasPoint(*root, screenPoint, point, distance)) widget->OnPointerDrag(point);
}

void UiEvents::ReleaseAt(Ref<Selectable>& pressed, Vec2 screenPoint) {
  Selectable* widget = pressed.get();
  pressed = nullptr;
  if (!widget || !widget->isActiveAndEnabled() || !widget->interactable) return;
  if (UiRaycaster::Raycast(screenPoint).widget == widget) widget->OnPointerClick();
}

void UiEvents::AnswerGamepad() {
  if (Button* focused = FocusedButton()) {
    gAnsweredGamepad = true;
    focused->Click();
  }
}

bool UiEvents::AnsweredGamepad() { return gAnsweredGamepad; }

// A default button that a popup lies over is not the focused one: the pointer must reach it.
Button* UiEvents::FocusedButton() {
  for (Button* button : Runtime::Get().FindAll<Button>()) {
    if (!button->gamepadDefault || !button->isActiveAndEnabled() || !button->interactable) continue;
    const auto* rect = button->GetComponent<RectTransform>();
    if (rect && InteractableAt(UiLayout::ScreenCenter(*rect)) == button) return button;
  }
  return nullptr;
}

bool UiEvents::PointerOverUi() {
  const InputSystem* input = InputSystem::current();
  if (!input) return false;
  const InputState& s = input->state();
  return InteractableAt(s.pointerDown ? s.pressPosition : s.pointerPosition) != nullptr;
}

Selectable* UiEvents::InteractableAt(Vec2 screenPoint) {
  Selectable* widget = UiRaycaster::Raycast(screenPoint).widget;
  return widget && widget->interactable ? widget : nullptr;
}

}  // namespace ch
