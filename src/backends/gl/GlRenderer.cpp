/*
 * Draws a frame in two halves that share one vertex list, geometry_, and one GL buffer. Init must
 * succeed first, because it builds the parts both halves dereference. Draw renders the world if
 * there is a main camera, gathers the canvases into geometry_ and submits the world-space batches
 * before the screen-space ones. EndDraw refills geometry_ with the labels, ends the timing that
 * Draw began and publishes the figures. Pixels are read back after that, so kept frames and
 * screenshots include the labels.
 */
#include "backends/gl/GlRenderer.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "backends/gl/GlShaderSource.h"
#include "backends/gl/Screenshot.h"
#include "platform/gui.h"
#include "platform/ui.h"

namespace ch {

namespace {
// Scenes without a camera (the loading screen) show their UI over a soft night-blue gradient.
constexpr Color kNoCameraTop{0.2f, 0.24f, 0.42f, 1};
constexpr Color kNoCameraBottom{0.08f, 0.09f, 0.16f, 1};
}  // namespace

GlRenderer::GlRenderer() = default;

// Uses the colour Draw also clears to without a camera, and touches no members, so it can run
// before Init.
void GlRenderer::ClearToLoadingBackground() {
  glViewport(0, 0, Screen::width(), Screen::height());
  glClearColor(kNoCameraBottom.r, kNoCameraBottom.g, kNoCameraBottom.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// A zero name means Init did not get that far. The GL context must still be current here. Members
// then go in reverse order of declaration, so text_ is destroyed before the font_ and uiTexture_
// it refers to.
GlRenderer::~GlRenderer() {
  if (uiBuffer_) glDeleteBuffers(1, &uiBuffer_);
  if (uiArray_) glDeleteVertexArrays(1, &uiArray_);
}

bool GlRenderer::Init(const std::string& characters, std::string& error) {
  meshes_ = std::make_unique<GlMeshes>();
  textures_ = std::make_unique<GlTextures>();
  world_ = std::make_unique<WorldPass>(*meshes_, *textures_);
  // The || stops at the first failure, so the UI program is not built after a failed world pass
  // and `error` keeps the message of the step that failed.
  if (!world_->Init(error) || !uiProgram_.Build(GlShaderSource::UiVertex(), GlShaderSource::UiFragment(), error)) {
    error = "renderer: " + error;
    return false;
  }
  uiTexture_ = std::make_unique<UiTexture>();
  // The lookup's result is dereferenced at once, so atlas_ui must exist before Init runs.
  uiTexture_->PlaceAtlas(*AssetStore::Get().Find<Texture>("atlas_ui"));
  font_ = std::make_unique<FontAtlas>(*uiTexture_);
  if (!font_->Load(FontAtlas::kDefaultFont, characters, error)) return false;
  text_ = std::make_unique<TextPainter>(*font_, *uiTexture_);
  painter_ = std::make_unique<CanvasPainter>(geometry_, *text_, *uiTexture_, *textures_);
  gpuTimer_ = std::make_unique<GpuTimer>();

  glGenVertexArrays(1, &uiArray_);
  glGenBuffers(1, &uiBuffer_);
  glBindVertexArray(uiArray_);
  // glVertexAttribPointer records the buffer bound at the time of the call, so this bind has to
  // come first. DrawUi later resizes the same buffer name, which keeps these pointers valid.
  glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
  const GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  // Reads four bytes starting at r, so r, g, b and a must stay adjacent and in that order in
  // UiVertex. GL_TRUE maps 0..255 to 0..1 for the shader.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiVertex, r)));
  glBindVertexArray(0);
  return true;
}

void GlRenderer::BeginPass() {
  glViewport(0, 0, Screen::width(), Screen::height());
  glEnable(GL_BLEND);
  // The shaders output colour already multiplied by alpha, so the source factor is one;
  // GL_SRC_ALPHA would apply alpha twice and darken soft edges.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderer::Draw() {
  // Counts build up in current_ through both halves and reach last_ at the end of EndDraw, so
  // lastFrame() does not show a half-counted frame.
  current_ = Figures{};
  gpuTimer_->Begin();
  BeginPass();
  const Camera* camera = Camera::main();
  Color background = camera ? camera->background : kNoCameraBottom;
  glClearColor(background.r, background.g, background.b, 1);
  // glClear obeys the depth mask: with depth writes off, the previous frame's depth would survive
  // the clear.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (camera) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    current_.drawCalls += world_->Draw(*camera);
    current_.instances = world_->instancesDrawn();
    worldViewProjection_ = camera->projection() * camera->view();
  }
  // From here on, what covers what is decided by submission order alone, not by depth or winding.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  PaintCanvases(camera);
  // Painting comes first because it fills geometry_; the flush then precedes the draw calls that
  // sample the UI texture.
  uiTexture_->Flush();
  if (camera) current_.drawCalls += DrawUi(UiGeometry::Space::World, worldViewProjection_);
  // One unit is one pixel with the origin at the bottom left: in a 1280 x 720 window the point
  // (640, 360) lands at the centre of clip space.
  Mat4 screen = glm::ortho(0.0f, float(Screen::width()), 0.0f, float(Screen::height()), -1.0f, 1.0f);
  current_.drawCalls += DrawUi(UiGeometry::Space::Screen, screen);
  current_.uiVertices = int(geometry_.vertices().size());
}

// World-space canvases far to near, then screen-space ones from the bottom up.
void GlRenderer::PaintCanvases(const Camera* camera) {
  geometry_.Clear();
  if (!camera) {
    // Clear leaves the target as it was, so it is set here. The rectangle is already in pixels,
    // hence the identity matrix, and being added first puts the gradient behind the canvases.
    geometry_.SetTarget(UiGeometry::Space::Screen, Mat4(1.0f));
    geometry_.Gradient(Rect{0, 0, float(Screen::width()), float(Screen::height())}, kNoCameraTop, kNoCameraBottom,
                       uiTexture_->WhiteUv(), uiTexture_->id());
  }
  const std::vector<const Canvas*>& topmostFirst = Canvas::ShownTopmostFirst();
  worldCanvases_.clear();
  for (const Canvas* canvas : topmostFirst)
    if (canvas->renderMode == Canvas::Mode::WorldSpace) worldCanvases_.push_back(canvas);
  if (camera) {
    Vec3 eye = camera->transform().position();
    // Blending needs the farthest canvas first: at distances 9 and 4 from the eye, the one at 9 is
    // painted first and the nearer one covers it. Without a camera, world-space canvases are not
    // painted.
    std::sort(worldCanvases_.begin(), worldCanvases_.end(), [eye](const Canvas* a, const Canvas* b) {
      return Distance(a->transform().position(), eye) > Distance(b->transform().position(), eye);
    });
    for (const Canvas* canvas : worldCanvases_) painter_->Paint(*canvas);
  }
  for (auto it = topmostFirst.rbegin(); it != topmostFirst.rend(); ++it)
    if ((*it)->renderMode == Canvas::Mode::ScreenSpace) painter_->Paint(**it);
}

// Draws the batches of one space and returns the number of draw calls. The whole vertex list is
// uploaded even so, because each batch's `first` indexes the full list.
int GlRenderer::DrawUi(UiGeometry::Space space, const Mat4& viewProjection) {
  const std::vector<UiVertex>& vertices = geometry_.vertices();
  bool any = std::any_of(geometry_.batches().begin(), geometry_.batches().end(),
                         [space](const UiGeometry::Batch& b) { return b.space == space; });
  if (!any) return 0;
  glBindVertexArray(uiArray_);
  glBindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
  // Capacity is counted in vertices and does not shrink. Doubling avoids reallocating on small
  // growth: 1000 vertices reserve 4096, and a later 5000 reserve 10000.
  if (vertices.size() > uiCapacity_) {
    uiCapacity_ = std::max<std::size_t>(vertices.size() * 2, 4096);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(uiCapacity_ * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vertices.size() * sizeof(UiVertex)), vertices.data());
  uiProgram_.Use();
  glUniformMatrix4fv(uiProgram_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1i(uiProgram_.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  int calls = 0;
  // Batches go out in the order they were painted; sorting them by texture would save binds but
  // change what overlaps what.
  for (const UiGeometry::Batch& b : geometry_.batches()) {
    if (b.space != space) continue;
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawArrays(GL_TRIANGLES, GLint(b.first), GLsizei(b.count));
    ++calls;
  }
  glBindVertexArray(0);
  return calls;
}

void GlRenderer::EndDraw() {
  BeginPass();
  glDisable(GL_DEPTH_TEST);
  // Draw has already submitted the canvases; without this clear they would be drawn again under
  // the labels.
  geometry_.Clear();
  painter_->PaintLabels(Gui::Labels());
  uiTexture_->Flush();
  Mat4 screen = glm::ortho(0.0f, float(Screen::width()), 0.0f, float(Screen::height()), -1.0f, 1.0f);
  current_.drawCalls += DrawUi(UiGeometry::Space::Screen, screen);
  gpuTimer_->End();
  current_.gpuMicros = gpuTimer_->lastMicros();
  last_ = current_;
  if (keepFrames_) ReadPixels(kept_, keptWidth_, keptHeight_);
  // A request serves one frame: the path is cleared after the attempt, whether or not the file was
  // written.
  if (screenshotPath_.empty()) return;
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ReadPixels(rgba, w, h);
  screenshotSaved_ = WriteShot(screenshotPath_, w, h, rgba);
  screenshotPath_.clear();
}

// kept_ stays empty until an EndDraw runs with KeepFrames on. The size is stored with the pixels,
// so a later window resize does not matter.
bool GlRenderer::SaveKeptFrame(const std::string& path) {
  if (kept_.empty()) {
    Log::Error("screenshot ", path, ": no frame was drawn");
    return false;
  }
  screenshotSaved_ = WriteShot(path, keptWidth_, keptHeight_, kept_);
  return screenshotSaved_;
}

bool GlRenderer::WriteShot(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  std::string error;
  bool saved = Screenshot::WritePng(path, width, height, rgba, error);
  if (saved) Log::Info("screenshot ", path, " saved (", width, " x ", height, ")");
  else Log::Error(error);
  return saved;
}

void GlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
  width = Screen::width();
  height = Screen::height();
  Screenshot::Read(width, height, rgba);
}

void GlRenderer::SceneLeaving() { world_->SceneLeaving(); }

}  // namespace ch
