/*
 * Keeps a shared list of the enabled panels and aims each panel's pointer arrow. Enabling a panel
 * appends it to the list and disabling takes it out. The layout walks that list through shown()
 * and hands every panel it places a rectangle through Place, which stores it and then turns the
 * arrow towards the owner's head.
 */
#include "level/ScreenPlacement.h"

#include <algorithm>
#include <cmath>

#include "platform/WithRoom.h"

namespace ch {

CH_REGISTER_COMPONENT(ScreenPlacement);

namespace {
std::vector<ScreenPlacement*>& Listed() {
  // Room for a big level's worth, so that one switched on during play adds no memory.
  static std::vector<ScreenPlacement*> panels = WithRoom<ScreenPlacement*>(1024);
  return panels;
}
}  // namespace

void ScreenPlacement::ReadFields(FieldReader& fields) {
  fields("owner", owner);
  fields.Optional("headHeight", headHeight);
  fields.Optional("buttonSize", buttonSize);
  fields.Optional("pointer", pointer);
}

void ScreenPlacement::OnEnable() {
  // A repeated enable must not list the panel twice, or the layout would push it away from itself.
  if (listed_) return;
  listed_ = true;
  Listed().push_back(this);
}

void ScreenPlacement::OnDisable() {
  listed_ = false;
  std::erase(Listed(), this);
}

ScreenPlacement::~ScreenPlacement() {
  // The list holds raw pointers, so a panel destroyed while listed has to leave it here.
  if (listed_) std::erase(Listed(), this);
}

const std::vector<ScreenPlacement*>& ScreenPlacement::shown() { return Listed(); }

const Canvas* ScreenPlacement::canvas() const { return canvas_.Get(gameObject()); }

void ScreenPlacement::Place(const Rect& onScreen, Vec2 ownerHead, bool moved) {
  screenRect_ = onScreen;
  PointAt(ownerHead, moved);
}

// The panel faces the camera, so its canvas x and y run along the screen's.
void ScreenPlacement::PointAt(Vec2 ownerHead, bool moved) {
  RectTransform* arrow = pointer.get();
  if (!arrow) return;
  const Vec2 centre(screenRect_.x + screenRect_.width * 0.5f, screenRect_.y + screenRect_.height * 0.5f);
  const Vec2 towards = ownerHead - centre;
  // For a button 80 pixels wide, a head 40 pixels or less from the centre shows no arrow. This
  // also keeps a zero vector away from normalize below.
  const bool show = moved && Magnitude(towards) > screenRect_.width * 0.5f;
  arrow->gameObject().SetActive(show);
  if (!show) return;
  const Vec2 direction = glm::normalize(towards);
  // Half of each size: a 90 unit button and a 30 unit arrow give 60, so the arrow touches the
  // button's edge when it points along an axis.
  const float edge = (buttonSize + arrow->sizeDelta().x) * 0.5f;
  arrow->SetAnchoredPosition(direction * edge);
  arrow->transform().SetLocalRotation(glm::angleAxis(std::atan2(direction.y, direction.x), Vec3(0, 0, 1)));
}

}  // namespace ch
