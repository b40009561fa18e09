#include "engine/ui/RectLayout.h"

#include <typeinfo>

namespace ch {

UiPlace RectLayout::PlaceOf(const GameObject& object) {
  const auto* canvas = object.GetComponent<Canvas>();
  if (canvas && canvas->isRootCanvas()) return UiPlace::OfRoot(*canvas);
  const Transform* parent = object.transform().parent();
  return (parent ? PlaceOf(parent->gameObject()) : UiPlace{}).Child(object);
}

const Canvas* RectLayout::RootCanvasOf(const GameObject& object) {
  const Canvas* root = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (const auto* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
  return root;
}

RectTransform* RectLayout::RectOf(const GameObject& object) {
  for (const auto& c : object.components()) {
    Component& component = *c;
    if (typeid(component) == typeid(RectTransform)) return static_cast<RectTransform*>(&component);
  }
  return nullptr;
}

void RectLayout::Sync(const Canvas& root) { SyncChildren(root.gameObject(), UiPlace::OfRoot(root).local); }

// Only the parent's rectangle decides an element's local x, y, so the walk carries that alone.
void RectLayout::SyncChildren(const GameObject& parent, const Rect& parentRect) {
  const Transform& t = parent.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    if (child.destroyed()) continue;
    RectTransform* rect = RectOf(child);
    if (!rect) {
      SyncChildren(child, parentRect);
      continue;
    }
    rect->Sync(parentRect);
    SyncChildren(child, rect->RectIn(parentRect));
  }
}

}  // namespace ch
