/*
 * Keeps one process-wide list of canvases and, on request, filters and sorts it into a second
 * buffer. Add and Remove edit the list, while TopmostFirst reads the canvases afresh, so a changed
 * sortingOrder or renderMode shows at the next call without any notice.
 */
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

namespace ch {

namespace {
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases = [] {
    std::vector<Canvas*> v;
    v.reserve(64);
    return v;
  }();
  return canvases;
}

// Screen space before world space; then higher sortingOrder, then made later.
bool Above(const Canvas* a, const Canvas* b) {
  bool aScreen = a->renderMode == Canvas::Mode::ScreenSpace;
  bool bScreen = b->renderMode == Canvas::Mode::ScreenSpace;
  if (aScreen != bScreen) return aScreen;
  if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
  return a->creationOrder() > b->creationOrder();
}
}  // namespace

void CanvasRegistry::Add(Canvas* canvas) {
  if (std::find(Enabled().begin(), Enabled().end(), canvas) == Enabled().end()) Enabled().push_back(canvas);
}

void CanvasRegistry::Remove(Canvas* canvas) { std::erase(Enabled(), canvas); }

const std::vector<Canvas*>& CanvasRegistry::enabled() { return Enabled(); }

const std::vector<const Canvas*>& CanvasRegistry::TopmostFirst() {
  static std::vector<const Canvas*> order = [] {
    std::vector<const Canvas*> v;
    v.reserve(64);
    return v;
  }();
  // Clearing keeps the capacity, so a rebuild allocates only when the list outgrows its earlier
  // peak. The next call overwrites what this one returned, so don't start another while looping
  // over the result.
  order.clear();
  for (const Canvas* c : Enabled())
    if (c->isActiveAndEnabled() && !c->gameObject().destroyed() && c->isRootCanvas()) order.push_back(c);
  std::sort(order.begin(), order.end(), Above);
  return order;
}

}  // namespace ch
