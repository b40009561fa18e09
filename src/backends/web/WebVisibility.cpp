/*
 * Registers a visibility callback whose user data is the address of changed_, so the object must
 * stay where it was built; the destructor unregisters before that member goes.
 */
#include "backends/web/WebVisibility.h"

#include <emscripten/html5.h>

namespace ch {

namespace {
EM_BOOL Changed(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
  (*static_cast<std::function<void(bool)>*>(self))(event->hidden != 0);
  return EM_FALSE;
}
}  // namespace

WebVisibility::WebVisibility(std::function<void(bool hidden)> changed) : changed_(std::move(changed)) {
  emscripten_set_visibilitychange_callback(&changed_, EM_FALSE, &Changed);
}

WebVisibility::~WebVisibility() { emscripten_set_visibilitychange_callback(&changed_, EM_FALSE, nullptr); }

}  // namespace ch
