#include "engine/ui/RectLayout.h"

#include <type_traits>
#include <typeinfo>

namespace ch {

namespace {
// The game links into one binary, so each type has one type_info: comparing addresses is exact,
// where comparing type_infos would compare the names of every other part of the object. Only for
// final classes, which the layout asks of every element.
template <class T>
T* OfExactType(const GameObject& object) {
  static_assert(std::is_final_v<T>);
  const std::type_info& wanted = typeid(T);
  for (const auto& c : object.components()) {
    Component& component = *c;
    if (&typeid(component) == &wanted) return static_cast<T*>(&component);
  }
  return nullptr;
}

// The canvas on the object, read from its RectTransform's kept parts when it has one.
const Canvas* CanvasOn(const GameObject& object, const RectTransform* rect) {
  return rect ? rect->canvas() : OfExactType<Canvas>(object);
}
}  // namespace

UiPlace RectLayout::PlaceOf(const GameObject& object) {
  const Canvas* root = nullptr;
  return PlaceOf(object, root);
}

UiPlace RectLayout::PlaceOf(const GameObject& object, const Canvas*& root) {
  const RectTransform* rect = RectOf(object);
  const auto* canvas = CanvasOn(object, rect);
  if (canvas && canvas->isRootCanvas()) {
    root = canvas;
    return UiPlace::OfRoot(*canvas);
  }
  const Transform* parent = object.transform().parent();
  return (parent ? PlaceOf(parent->gameObject(), root) : UiPlace{}).Child(object, rect);
}

// The nearest canvas knows its outermost one.
const Canvas* RectLayout::RootCanvasOf(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (const Canvas* nearest = CanvasOn(t->gameObject(), RectOf(t->gameObject()))) return nearest->rootCanvas();
  return nullptr;
}

RectTransform* RectLayout::RectOf(const GameObject& object) { return OfExactType<RectTransform>(object); }

// A marked object's descendants are all marked, and anything put below it later changes the
// hierarchy, so an element's own mark stands for its ancestors' too.
void RectLayout::Sync(const Canvas& root) {
  if (root.elementsSeen_ != Transform::hierarchyVersion()) Walk(root);
  const Rect canvasRect = UiPlace::OfRoot(root).local;
  for (Canvas::LaidElement& element : root.elements_) {
    if (element.rect->gameObject().destroyed()) continue;
    element.laid = element.rect->Sync(element.parent < 0 ? canvasRect : root.elements_[element.parent].laid);
  }
}

void RectLayout::Walk(const Canvas& root) {
  root.elements_.clear();
  AddChildren(root.elements_, root.gameObject(), -1);
  root.elementsSeen_ = Transform::hierarchyVersion();
}

// Parents come before their children. An object without a RectTransform passes its parent's
// rectangle on.
void RectLayout::AddChildren(std::vector<Canvas::LaidElement>& elements, const GameObject& parent,
                             int parentIndex) {
  const Transform& t = parent.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    if (child.destroyed()) continue;
    int index = parentIndex;
    if (RectTransform* rect = RectOf(child)) {
      index = static_cast<int>(elements.size());
      elements.push_back(Canvas::LaidElement{rect, parentIndex, Rect{}});
    }
    AddChildren(elements, child, index);
  }
}

}  // namespace ch
