/*
 * Works out a canvas's root, scale, size and event camera, and keeps enabled canvases in
 * CanvasRegistry. Scale and size come from the root canvas, so nested canvases share its values.
 */
#include "engine/ui/CanvasRegistry.h"

namespace ch {

CH_REGISTER_COMPONENT(Canvas);

namespace {
long gCanvasesMade = 0;
}  // namespace

// A canvas made or gone changes which canvas is the root of the ones below it.
Canvas::Canvas() : creationOrder_(++gCanvasesMade) { Transform::NoteHierarchyChange(); }

Canvas::~Canvas() {
  // Removed here as well as on disable, so the registry keeps no pointer to a destroyed canvas.
  CanvasRegistry::Remove(this);
  Transform::NoteHierarchyChange();
}

void Canvas::OnEnable() { CanvasRegistry::Add(this); }

void Canvas::OnDisable() { CanvasRegistry::Remove(this); }

const std::vector<const Canvas*>& Canvas::ShownTopmostFirst() { return CanvasRegistry::TopmostFirst(); }

const Canvas* Canvas::FindRoot() const {
  root_ = this;
  // Climbs to the top without stopping at the first match, so the outermost canvas wins; the
  // hierarchy version noted below dates the cached answer.
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (const auto* outer = t->gameObject().GetComponent<Canvas>()) root_ = outer;
  rootSeen_ = Transform::hierarchyVersion();
  return root_;
}

const CanvasScaler* Canvas::scaler() const { return scaler_.Get(gameObject()); }

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == Mode::WorldSpace) return 1.0f;
  const CanvasScaler* scaler = root->scaler();
  return scaler ? scaler->ScaleFactor(Screen::width(), Screen::height()) : 1.0f;
}

Vec2 Canvas::size() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == Mode::WorldSpace) return root->worldSize;
  // Screen pixels become canvas units: 1920 pixels at a scale factor of 1.5 are 1280 units.
  return Vec2(float(Screen::width()), float(Screen::height())) / scaleFactor();
}

Camera* Canvas::eventCamera() const {
  if (Camera* camera = worldCamera.get()) return camera;
  return Camera::main();
}

void Canvas::ReadFields(FieldReader& fields) {
  fields.Optional("renderMode", renderMode);
  if (renderMode != Mode::ScreenSpace && renderMode != Mode::WorldSpace)
    fields.Reject("must be 0 (screen space) or 1 (world space)");
  fields.Optional("sortingOrder", sortingOrder);
  fields.Optional("worldCamera", worldCamera);
  fields.Optional("worldSize", worldSize);
  // Written as a negated test so that NaN, which fails every comparison, is rejected too.
  if (!(worldSize.x > 0 && worldSize.y > 0)) fields.Reject("must be above 0 in both directions");
  fields.Optional("worldScale", worldScale);
  if (!(worldScale > 0)) fields.Reject("must be above 0");
}

}  // namespace ch
