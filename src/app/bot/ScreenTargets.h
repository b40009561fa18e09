#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "level/WorldButton.h"
#include "platform/physics.h"
#include "platform/ui.h"

namespace ch {

// Where on the screen a player would put a finger to reach a control, found the way the player
// finds it: from where the control is drawn, checked against what a press there would reach.
class ScreenTargets {
 public:
  // A point where a press reaches `widget`: the middle of its rectangle, or another point inside
  // it when something lies over the middle; none when it is hidden, not interactable or covered.
  // The world buttons test every press too: with `worldLayers`, a point whose ray meets an armed
  // world button on those layers is passed over.
  static std::optional<Vec2> PressPoint(const Selectable& widget, int worldLayers);
  // A point whose ray from the main camera first meets, within the button's layers, a collider of
  // the button's object (or its children) carrying `tag`; none when the button is hidden, off the
  // screen or behind something.
  static std::optional<Vec2> TapPoint(const WorldButton& button, std::string_view tag);
  // Whether a press at the point would also tap an armed world button on `layerMask`.
  static bool MeetsArmedWorldButton(Vec2 screenPoint, int layerMask);
  // The first active button whose click runs `method` of a `componentType` component (with the
  // int `argument` when one is given).
  static Button* FindBound(const std::vector<Ref<Button>>& buttons, std::string_view componentType,
                           std::string_view method, std::optional<int> argument = std::nullopt);
  // The same for a handler of one particular component.
  static Button* FindBoundTo(const std::vector<Ref<Button>>& buttons, const Component& target,
                             std::string_view method, std::optional<int> argument = std::nullopt);

 private:
  template <class Match>
  static Button* FindMatching(const std::vector<Ref<Button>>& buttons, Match match);
  static bool OnScreen(Vec3 screenPoint);
  static bool RayMeets(Vec2 screenPoint, int layerMask, std::string_view tag);
};

}  // namespace ch
