#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <typeinfo>

namespace ch {

Rect UiPlace::canvasRect() const {
  Vec2 a = pivot + scale * Vec2(local.x, local.y);
  Vec2 b = pivot + scale * Vec2(local.x + local.width, local.y + local.height);
  Vec2 lo = glm::min(a, b);
  Vec2 hi = glm::max(a, b);
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

UiPlace RectLayout::RootPlace(const Canvas& root) {
  Vec2 size = root.size();
  return UiPlace{size * 0.5f, Vec2(1.0f), Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}};
}

UiPlace RectLayout::ChildPlace(const UiPlace& parent, const GameObject& child, const RectTransform* rect) {
  const Transform& t = child.transform();
  Vec2 local = rect ? rect->LocalPositionIn(parent.local) : Vec2(t.localPosition);
  return UiPlace{parent.pivot + parent.scale * local, parent.scale * Vec2(t.localScale),
                 rect ? rect->RectIn(parent.local) : parent.local};
}

UiPlace RectLayout::ChildPlace(const UiPlace& parent, const GameObject& child) {
  return ChildPlace(parent, child, RectOf(child));
}

UiPlace RectLayout::PlaceOf(const GameObject& object) {
  const auto* canvas = object.GetComponent<Canvas>();
  if (canvas && canvas->isRootCanvas()) return RootPlace(*canvas);
  const Transform* parent = object.transform().parent();
  return ChildPlace(parent ? PlaceOf(parent->gameObject()) : UiPlace{}, object);
}

const Canvas* RectLayout::RootCanvasOf(const GameObject& object) {
  const Canvas* root = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (const auto* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
  return root;
}

RectTransform* RectLayout::RectOf(const GameObject& object) {
  for (const auto& c : object.components())
    if (typeid(*c) == typeid(RectTransform)) return static_cast<RectTransform*>(c.get());
  return nullptr;
}

void RectLayout::Sync(const Canvas& root) { SyncChildren(root.gameObject(), RootPlace(root)); }

void RectLayout::SyncChildren(const GameObject& parent, const UiPlace& place) {
  const Transform& t = parent.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    if (child.destroyed()) continue;
    RectTransform* rect = RectOf(child);
    if (rect) rect->Sync(place.local);
    SyncChildren(child, ChildPlace(place, child, rect));
  }
}

}  // namespace ch
