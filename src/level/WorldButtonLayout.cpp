/*
 * Places the shown button panels on the screen each frame. LateUpdate measures each panel into a
 * slot in pixels, clamps it to the area the HUD leaves free, and pushes overlapping slots apart.
 * Each slot then steps off its owner if needed, and Hang turns its pixel centre into a world
 * position, rotation and scale. Spreading compares slots in pairs, so it has to wait until all of
 * them are measured.
 */
#include "level/WorldButtonLayout.h"

#include <algorithm>
#include <cmath>

namespace ch {

CH_REGISTER_COMPONENT(WorldButtonLayout);

namespace {
constexpr float kReferenceWidth = 720.0f;
constexpr int kSpreadPasses = 4;
constexpr float kBodyWidth = 0.8f;  // of a button, the owner's width on the screen

Rect Around(Vec2 centre, float half) { return Rect{centre.x - half, centre.y - half, 2 * half, 2 * half}; }

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
}  // namespace

WorldButtonLayout::WorldButtonLayout() { slots_.reserve(32); }

void WorldButtonLayout::ReadFields(FieldReader& fields) {
  fields("hudBand", hudBand);
  fields.Optional("buttonPixels", buttonPixels);
  fields.Optional("depth", depth);
  fields.Optional("gap", gap);
}

float WorldButtonLayout::ButtonPixels() const {
  const float shorter = static_cast<float>(std::min(Screen::width(), Screen::height()));
  // Scales with the shorter side: a setting of 80 on a 1080 by 1920 screen gives 80 * 1080 / 720 =
  // 120 pixels.
  return buttonPixels * shorter / kReferenceWidth;
}

// HUD elements in the upper half of the screen push the top down, the others push the bottom up.
Rect WorldButtonLayout::Allowed() const {
  const Rect safe = Screen::safeArea();
  float bottom = safe.y, top = safe.y + safe.height;
  const float middle = static_cast<float>(Screen::height()) * 0.5f;
  for (const Ref<RectTransform>& kept : hudBand) {
    const RectTransform* element = kept.get();
    // A hidden element gives its space back to the buttons.
    if (!element || !element->gameObject().activeInHierarchy()) continue;
    const Rect r = UiLayout::ScreenRect(*element);
    // The element's centre picks the side. On a screen 1920 high, one at y 1700 with height 100
    // has its centre at 1750, above 960, so with a gap of 10 the top drops to 1690.
    if (r.y + r.height * 0.5f > middle) top = std::min(top, r.y - gap);
    else bottom = std::max(bottom, r.y + r.height + gap);
  }
  // A few pixels off the edges: a panel seen off the middle of the view comes out a little larger.
  const float edge = gap * 0.5f;
  // Bands that meet or cross leave a height of zero, not a negative one.
  return Rect{safe.x + edge, bottom + edge, safe.width - 2 * edge, std::max(0.0f, top - bottom - 2 * edge)};
}

void WorldButtonLayout::LateUpdate() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  const float pixels = ButtonPixels();
  const Rect allowed = Allowed();
  slots_.clear();
  for (ScreenPlacement* panel : ScreenPlacement::shown()) {
    Slot slot{};
    if (!Measure(*camera, *panel, pixels, slot)) continue;
    Clamp(slot, allowed);
    slots_.push_back(slot);
  }
  SpreadApart(allowed);
  for (Slot& slot : slots_) {
    KeepOffOwner(slot, allowed);
    Hang(*camera, slot, pixels);
  }
}

bool WorldButtonLayout::Measure(const Camera& camera, ScreenPlacement& panel, float pixels, Slot& slot) const {
  const GameObject* owner = panel.owner.get();
  if (!owner) return false;
  const Vec3 feet = owner->transform().position();
  const Vec3 head = camera.WorldToScreenPoint(feet + Vec3(0, panel.headHeight, 0));
  // An owner behind the camera has no usable screen point, so its panel gets no slot and stays as
  // it was.
  if (head.z <= 0.0f) return false;
  // Off the middle of the view an upright body leans: its feet and head differ in x too.
  const Vec3 foot = camera.WorldToScreenPoint(feet);
  const float bodyHalf = pixels * kBodyWidth * 0.5f;
  slot.panel = &panel;
  slot.head = Vec2(head);
  // Feet at x 300 and head at x 310 with 100 pixel buttons span 260 to 350: the lean of 10 plus 40
  // on each side.
  slot.body = Rect{std::min(foot.x, head.x) - bodyHalf, std::min(foot.y, head.y),
                   std::abs(head.x - foot.x) + 2 * bodyHalf, std::abs(head.y - foot.y)};
  slot.buttonHalf = pixels * 0.5f;
  // The slot grows to cover the arrows: a reach of 340 on a 90 unit button turns a half size of 45
  // pixels into 170. A reach of zero keeps the button's own half.
  slot.half = slot.buttonHalf * std::max(1.0f, panel.reach / panel.buttonSize);
  slot.wanted = Vec2(head.x, head.y + pixels * 0.5f + gap);
  slot.centre = slot.wanted;
  return true;
}

void WorldButtonLayout::Clamp(Slot& slot, const Rect& allowed) const {
  const float h = slot.half;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. In an area too small for the slot, the left and bottom edges win.
  slot.centre.x = std::clamp(slot.centre.x, allowed.x + h, std::max(allowed.x + h, allowed.x + allowed.width - h));
  slot.centre.y = std::clamp(slot.centre.y, allowed.y + h, std::max(allowed.y + h, allowed.y + allowed.height - h));
}

// Buttons that would overlap move apart sideways, each half the way, and stay inside.
void WorldButtonLayout::SpreadApart(const Rect& allowed) {
  for (int pass = 0; pass < kSpreadPasses; ++pass)
    for (std::size_t i = 0; i < slots_.size(); ++i)
      for (std::size_t j = i + 1; j < slots_.size(); ++j) {
        Slot& a = slots_[i];
        Slot& b = slots_[j];
        const float apart = a.half + b.half + gap;
        const float dx = b.centre.x - a.centre.x;
        // Enough distance on either axis is enough.
        if (std::abs(dx) >= apart || std::abs(b.centre.y - a.centre.y) >= apart) continue;
        // Equal centres still need a direction, so the wanted places decide, and then the list
        // order.
        const float side = dx > 0.0f || (dx == 0.0f && a.wanted.x <= b.wanted.x) ? 1.0f : -1.0f;
        // Halves of 50 and a gap of 10 ask for 110; centres 30 apart move 40 each. Clamping can
        // take part of that back, which is why there are several passes.
        const float push = (apart - std::abs(dx)) * 0.5f;
        a.centre.x -= side * push;
        b.centre.x += side * push;
        Clamp(a, allowed);
        Clamp(b, allowed);
      }
}

// A button pushed down onto its owner (an owner at the top of the screen) steps to its side.
void WorldButtonLayout::KeepOffOwner(Slot& slot, const Rect& allowed) const {
  const Rect body = slot.body;
  // The button alone is tested here, without the reach of its arrows.
  const float half = slot.buttonHalf;
  if (!Overlap(Around(slot.centre, half), body)) return;
  const float right = body.x + body.width + half + gap;
  const float left = body.x - half - gap;
  // The right side is taken if the whole button fits there, otherwise the left. The height stays.
  slot.centre.x = right + half <= allowed.x + allowed.width ? right : left;
}

void WorldButtonLayout::Hang(const Camera& camera, const Slot& slot, float pixels) const {
  ScreenPlacement& panel = *slot.panel;
  Transform& place = panel.transform();
  const Transform& eye = camera.transform();
  const Ray ray = camera.ScreenPointToRay(slot.centre);
  // Dividing the depth by this cosine puts the panels on one plane across the view, so a button
  // off the middle is not pulled nearer. At a cosine of 0.5 the ray runs twice as far.
  const float along = glm::dot(ray.direction, eye.forward());
  place.SetPosition(ray.origin + ray.direction * (depth / std::max(along, 0.01f)));
  place.SetRotation(eye.rotation());
  const Canvas* canvas = panel.canvas();
  // World units that one pixel covers at that depth: a 90 degree view, depth 2 and height 1000
  // give 0.004.
  const float unitsPerPixel = 2.0f * depth * std::tan(Radians(camera.fieldOfView) * 0.5f) / float(Screen::height());
  const float worldSize = panel.buttonSize * (canvas ? canvas->worldScale : 0.01f);
  const Transform* parent = place.parent();
  const float parentScale = parent ? parent->lossyScale().x : 1.0f;
  // At 0.004 units per pixel, 100 pixels need 0.4 units; a panel 0.9 units wide gets scale 0.44.
  // The parent's scale is divided out because it multiplies the local one, and only its x is read.
  place.SetLocalScale(Vec3(pixels * unitsPerPixel / worldSize / parentScale));
  const float size = pixels;
  // A shift of one pixel or less does not count as moved, so the arrow stays hidden.
  panel.Place(Rect{slot.centre.x - size * 0.5f, slot.centre.y - size * 0.5f, size, size}, slot.head,
              Magnitude(slot.centre - slot.wanted) > 1.0f);
}

}  // namespace ch
