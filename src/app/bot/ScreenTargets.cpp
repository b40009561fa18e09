/*
 * Finds screen points where a tap reaches a given control, and finds buttons by what their click
 * handlers call. PressPoint serves interface widgets and TapPoint serves buttons in the world;
 * both try a few fixed points in turn and return the first that passes their checks. Each also
 * considers the other kind of control, since one press can concern both. FindBound and FindBoundTo
 * share one search and differ only in how they recognise the handler's target. Nothing is kept
 * between calls, so a result holds for the scene as it stands at that moment.
 */
#include "app/bot/ScreenTargets.h"

#include <array>

namespace ch {

namespace {
// Fractions of a rectangle tried in turn.
constexpr std::array<Vec2, 5> kRectPoints{Vec2(0.5f, 0.5f), Vec2(0.3f, 0.3f), Vec2(0.7f, 0.3f), Vec2(0.3f, 0.7f),
                                          Vec2(0.7f, 0.7f)};
// Offsets from a collider's centre, in units of its size, tried in turn.
constexpr std::array<Vec3, 5> kColliderPoints{Vec3(0.0f), Vec3(0.25f, 0.25f, 0.0f), Vec3(-0.25f, 0.25f, 0.0f),
                                              Vec3(0.25f, -0.25f, 0.0f), Vec3(-0.25f, -0.25f, 0.0f)};

// The units kColliderPoints are scaled by: the full size of a box but the radius of a sphere or
// capsule. An offset of 0.25 on a box 2 wide is 0.5, halfway from the centre to the side; on a
// sphere of radius 1 it is 0.25.
Vec3 ExtentOf(const Collider& collider) {
  switch (collider.shape()) {
    case Collider::Shape::Box:
      return static_cast<const BoxCollider&>(collider).size();
    case Collider::Shape::Sphere:
      return Vec3(static_cast<const SphereCollider&>(collider).radius());
    case Collider::Shape::Capsule:
      return Vec3(static_cast<const CapsuleCollider&>(collider).radius());
  }
  return Vec3(0.0f);
}

// Depth first, passing over a tagged collider that is disabled or inactive, since a ray could not
// meet it; the search then goes on into the children.
const Collider* TaggedCollider(const GameObject& object, std::string_view tag) {
  if (object.CompareTag(tag))
    if (const auto* own = object.GetComponent<Collider>(); own && own->isActiveAndEnabled()) return own;
  for (int i = 0; i < object.transform().childCount(); ++i)
    if (const Collider* found = TaggedCollider(object.transform().GetChild(i)->gameObject(), tag)) return found;
  return nullptr;
}
}  // namespace

bool ScreenTargets::MeetsArmedWorldButton(Vec2 screenPoint, int layerMask) {
  const Camera* camera = Camera::main();
  RaycastHit hit;
  if (!camera || !Physics::Raycast(camera->ScreenPointToRay(screenPoint), WorldButton::kTapReach, layerMask, hit))
    return false;
  // Just the nearest hit counts, so a world button behind another collider on these layers is not
  // met. Armed means that OnClick is set.
  const auto* button = hit.collider->gameObject().GetComponent<WorldButton>();
  return button && button->OnClick;
}

std::optional<Vec2> ScreenTargets::PressPoint(const Selectable& widget, int worldLayers) {
  if (!widget.isActiveAndEnabled() || !widget.interactable) return std::nullopt;
  const auto* rect = widget.GetComponent<RectTransform>();
  if (!rect) return std::nullopt;
  const Rect r = UiLayout::ScreenRect(*rect);
  for (Vec2 f : kRectPoints) {
    const Vec2 p(r.x + r.width * f.x, r.y + r.height * f.y);
    // The widget found at the point must be this very one, so a point covered by another is passed
    // over. For a rectangle starting at x 100 and 200 wide, the tries run at x 200, 160 and 240,
    // then 160 and 240 again at the other height.
    if (UiEvents::InteractableAt(p) == &widget && !(worldLayers && MeetsArmedWorldButton(p, worldLayers))) return p;
  }
  return std::nullopt;
}

// A point behind the camera can still project to x and y within the screen, so depth is tested
// too. The right and top edges are already outside.
bool ScreenTargets::OnScreen(Vec3 p) {
  return p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x < float(Screen::width()) && p.y < float(Screen::height());
}

// Uses the main camera unchecked; TapPoint makes sure there is one before it calls this.
bool ScreenTargets::RayMeets(Vec2 screenPoint, int layerMask, std::string_view tag) {
  RaycastHit hit;
  const Ray ray = Camera::main()->ScreenPointToRay(screenPoint);
  return Physics::Raycast(ray, WorldButton::kTapReach, layerMask, hit) && hit.collider->gameObject().CompareTag(tag);
}

std::optional<Vec2> ScreenTargets::TapPoint(const WorldButton& button, std::string_view tag) {
  const Camera* camera = Camera::main();
  if (!camera || !button.isActiveAndEnabled()) return std::nullopt;
  const Collider* collider = TaggedCollider(button.gameObject(), tag);
  if (!collider) return std::nullopt;
  const Transform& place = collider->transform();
  const Vec3 extent = ExtentOf(*collider);
  for (Vec3 f : kColliderPoints) {
    const Vec3 screen = camera->WorldToScreenPoint(place.TransformPoint(collider->center() + f * extent));
    const Vec2 point(screen);
    // The cheap bounds test comes first and the ray last. A point under an interactable widget is
    // refused, as the press would go to that widget.
    if (OnScreen(screen) && !UiEvents::InteractableAt(point) && RayMeets(point, button.layer, tag)) return point;
  }
  return std::nullopt;
}

// Buttons that are gone or inactive are skipped, and so are bindings whose target is gone. Whether
// the button is interactable is left to PressPoint.
template <class Match>
Button* ScreenTargets::FindMatching(const std::vector<Ref<Button>>& buttons, Match match) {
  for (const Ref<Button>& ref : buttons) {
    Button* button = ref.get();
    if (!button || !button->isActiveAndEnabled()) continue;
    for (const UiBinding& binding : button->onClick)
      if (const Component* target = binding.target.get(); target && match(*target, binding)) return button;
  }
  return nullptr;
}

namespace {
// Without an argument any binding of the method matches. With one, say 2, the binding must carry
// an int equal to 2; a binding that has no int fails.
bool Calls(const UiBinding& binding, std::string_view method, std::optional<int> argument) {
  return binding.method == method && (!argument || (binding.hasInt && binding.intArgument == *argument));
}
}  // namespace

Button* ScreenTargets::FindBound(const std::vector<Ref<Button>>& buttons, std::string_view componentType,
                                 std::string_view method, std::optional<int> argument) {
  return FindMatching(buttons, [&](const Component& target, const UiBinding& binding) {
    return target.typeName() == componentType && Calls(binding, method, argument);
  });
}

// Compares addresses, not type names, so that VentRide gets the arrow of the vent the player is in
// and not the same arrow of another vent.
Button* ScreenTargets::FindBoundTo(const std::vector<Ref<Button>>& buttons, const Component& target,
                                   std::string_view method, std::optional<int> argument) {
  return FindMatching(buttons, [&](const Component& candidate, const UiBinding& binding) {
    return &candidate == &target && Calls(binding, method, argument);
  });
}

}  // namespace ch
