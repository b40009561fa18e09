#include <algorithm>

#include "engine/ui/UiRaycaster.h"
#include "platform/input.h"
#include "platform/ui.h"

namespace ch {

CH_REGISTER_COMPONENT(Joystick);

namespace {
Vec2 ClampLength(Vec2 v, float maxLength) {
  float length = glm::length(v);
  return length > maxLength ? v / length * maxLength : v;
}

bool IsChildOf(const RectTransform* child, const Component& parent) {
  return child && child->transform().parent() == &parent.transform();
}

bool IsWithin(const GameObject& object, const Transform& root) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (t == &root) return true;
  return false;
}
}  // namespace

void Joystick::ReadFields(FieldReader& fields) {
  fields.Optional("knobRadius", knobRadius);
  if (!(knobRadius > 0.0f)) fields.Reject("must be above 0");
  fields.Optional("deadZone", deadZone);
  if (!(deadZone >= 0.0f && deadZone < 1.0f)) fields.Reject("must be from 0 up to below 1");
  fields.Optional("areaMin", areaMin);
  fields.Optional("areaMax", areaMax);
  if (fields.Optional("background", background) && background) {
    if (!GetComponent<RectTransform>()) fields.Reject("needs a RectTransform on the joystick itself");
    if (!IsChildOf(background.get(), *this)) fields.Reject("must be a child of the joystick");
  }
  if (fields.Optional("handle", handle) && handle && !(background && IsChildOf(handle.get(), *background)))
    fields.Reject("must be a child of the background");
}

std::vector<Joystick*>& Joystick::tracked() {
  static std::vector<Joystick*> joysticks;
  return joysticks;
}

void Joystick::OnEnable() {
  Release();
  if (isTracked_) return;
  isTracked_ = true;
  tracked().push_back(this);
}

void Joystick::OnDisable() {
  Release();
  keyboardDirection_ = Vec2(0.0f);
  Untrack();
}

Joystick::~Joystick() { Untrack(); }

void Joystick::Untrack() {
  if (!isTracked_) return;
  isTracked_ = false;
  std::erase(tracked(), this);
}

const Canvas* Joystick::FindCanvas() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (const Canvas* canvas = t->gameObject().GetComponent<Canvas>()) return canvas;
  return nullptr;
}

// Screen pixels per unit of knobRadius.
float Joystick::PixelsPerUnit() const {
  const Canvas* canvas = GetComponent<RectTransform>() ? FindCanvas() : nullptr;
  return canvas ? canvas->scaleFactor() : 1.0f;
}

Rect Joystick::ScreenArea() const {
  const auto* rect = GetComponent<RectTransform>();
  if (rect && FindCanvas()) return UiLayout::ScreenRect(*rect);
  auto w = static_cast<float>(Screen::width());
  auto h = static_cast<float>(Screen::height());
  return Rect{areaMin.x * w, areaMin.y * h, (areaMax.x - areaMin.x) * w, (areaMax.y - areaMin.y) * h};
}

// Inside the area, and not on a UI element other than the joystick's own pictures.
bool Joystick::TakesPressAt(Vec2 screenPoint) const {
  if (!ScreenArea().Contains(screenPoint)) return false;
  const GameObject* hit = UiRaycaster::Raycast(screenPoint).target;
  return !hit || IsWithin(*hit, transform());
}

void Joystick::Track(const InputState& state) {
  const Vec2 keys = ClampLength(state.keyboardDirection, 1.0f);
  keyboardDirection_ = keys != Vec2(0.0f) ? keys : ClampLength(state.gamepadStick, 1.0f);
  // A press in this frame is a new touch even when the last one ended in the same frame.
  if (state.pointerDown) {
    Release();
    if (!state.pressTapsWorld && TakesPressAt(state.pressPosition)) Appear(state.pressPosition);
  }
  if (!state.pointerHeld) {
    Release();
    return;
  }
  if (!steering_) return;
  Vec2 offset = state.pointerPosition - center_;
  knob_ = center_ + ClampLength(offset, radiusPixels_);
  pointerDirection_ = Deflection(offset);
  ShowKnob();
}

void Joystick::Appear(Vec2 at) {
  steering_ = true;
  center_ = at;
  knob_ = at;
  radiusPixels_ = knobRadius * PixelsPerUnit();
  if (RectTransform* picture = background.get()) {
    // Anchored at the area's lower left corner, the anchored position is the centre's offset
    // from that corner in canvas units.
    Rect area = GetComponent<RectTransform>()->canvasRect();
    picture->anchorMin = picture->anchorMax = Vec2(0.0f);
    picture->pivot = Vec2(0.5f);
    picture->SetAnchoredPosition(at / PixelsPerUnit() - Vec2(area.x, area.y));
    picture->gameObject().SetActive(true);
  }
  if (RectTransform* knob = handle.get()) knob->anchorMin = knob->anchorMax = knob->pivot = Vec2(0.5f);
  ShowKnob();
}

void Joystick::ShowKnob() {
  if (RectTransform* knob = handle.get()) knob->SetAnchoredPosition((knob_ - center_) / PixelsPerUnit());
}

void Joystick::Release() {
  steering_ = false;
  pointerDirection_ = Vec2(0.0f);
  knob_ = center_;
  if (RectTransform* picture = background.get()) picture->gameObject().SetActive(false);
}

// Full deflection at the knob radius; inside the dead zone nothing, and from its edge the length
// rises from 0, so a small wobble of the thumb neither moves the character nor makes it jump.
Vec2 Joystick::Deflection(Vec2 offset) const {
  float distance = glm::length(offset);
  float reach = distance / radiusPixels_;
  if (reach <= deadZone) return Vec2(0.0f);
  float length = std::min((reach - deadZone) / (1.0f - deadZone), 1.0f);
  return offset / distance * length;
}

}  // namespace ch
