#include "engine/ui/RectLayout.h"

#include <typeinfo>

namespace ch {

namespace {
// The canvas on the object, read from its RectTransform's kept parts when it has one: cheaper than
// asking every component whether it is a canvas.
const Canvas* CanvasOn(const GameObject& object, const RectTransform* rect) {
  return rect ? rect->canvas() : object.GetComponent<Canvas>();
}
}  // namespace

UiPlace RectLayout::PlaceOf(const GameObject& object) {
  const RectTransform* rect = RectOf(object);
  const auto* canvas = CanvasOn(object, rect);
  if (canvas && canvas->isRootCanvas()) return UiPlace::OfRoot(*canvas);
  const Transform* parent = object.transform().parent();
  return (parent ? PlaceOf(parent->gameObject()) : UiPlace{}).Child(object, rect);
}

// The nearest canvas knows its outermost one.
const Canvas* RectLayout::RootCanvasOf(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (const Canvas* nearest = CanvasOn(t->gameObject(), RectOf(t->gameObject()))) return nearest->rootCanvas();
  return nullptr;
}

// The game links into one binary, so each type has one type_info: comparing addresses is exact,
// where comparing type_infos would compare the names of every other part of the object.
RectTransform* RectLayout::RectOf(const GameObject& object) {
  const std::type_info& wanted = typeid(RectTransform);
  for (const auto& c : object.components()) {
    Component& component = *c;
    if (&typeid(component) == &wanted) return static_cast<RectTransform*>(&component);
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
    SyncChildren(child, rect->Sync(parentRect));
  }
}

}  // namespace ch
