#pragma once
// The desktop drawing, as a frame system: at Draw, the world from the main camera, then the
// world-space canvases (facing the camera, over the world) and the screen-space canvases on
// top; at EndDraw, after OnGUI, the immediate-mode labels and any screenshot asked for. Needs a
// current OpenGL 3.3 core (or OpenGL ES 3.0) context and the procedural content made. Add it
// after the UI system, so it draws this frame's layout.
#include <memory>
#include <string>
#include <vector>

#include "backends/gl/CanvasPainter.h"
#include "backends/gl/FontAtlas.h"
#include "backends/gl/GlMeshes.h"
#include "backends/gl/GlProgram.h"
#include "backends/gl/GlTextures.h"
#include "backends/gl/GpuTimer.h"
#include "backends/gl/TextPainter.h"
#include "backends/gl/UiGeometry.h"
#include "backends/gl/UiTexture.h"
#include "backends/gl/WorldPass.h"
#include "platform/scene.h"

namespace ch {

class GlRenderer : public FrameSystem {
 public:
  struct Figures {
    int drawCalls = 0;
    int instances = 0;
    int uiVertices = 0;
    float gpuMicros = 0;  // the GL time of a frame a few frames back; 0 where unknown
  };

  GlRenderer();
  ~GlRenderer() override;
  // Compiles the shaders and loads the font with `characters` (UTF-8: every character of the
  // string tables) baked; false with one message when the context or the font cannot serve.
  bool Init(const std::string& characters, std::string& error);
  const FontAtlas& font() const { return *font_; }

  // Clears the window to the loading screen's background, so the first frame shown is never black
  // while the content is still being made (needs only the context).
  static void ClearToLoadingBackground();

  void Draw() override;
  void EndDraw() override;
  void SceneLeaving() override;

  // Saves this frame, as drawn at its EndDraw, to a PNG; the result is logged.
  void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
  bool lastScreenshotSaved() const { return screenshotSaved_; }
  // Keeps a copy of every frame drawn, for a run that ends without knowing its last frame ahead.
  void KeepFrames(bool keep) { keepFrames_ = keep; }
  // Saves the last kept frame to a PNG; false (and logged) without one.
  bool SaveKeptFrame(const std::string& path);
  // The frame drawn so far (call from EndDraw or a later system before the swap), top row first.
  void ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
  const Figures& lastFrame() const { return last_; }

 private:
  void BeginPass();
  void PaintCanvases(const Camera* camera);
  int DrawUi(UiGeometry::Space space, const Mat4& viewProjection);
  static bool WriteShot(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

  GlProgram uiProgram_;
  std::unique_ptr<GlMeshes> meshes_;
  std::unique_ptr<GlTextures> textures_;
  std::unique_ptr<UiTexture> uiTexture_;
  std::unique_ptr<FontAtlas> font_;
  std::unique_ptr<TextPainter> text_;
  std::unique_ptr<WorldPass> world_;
  std::unique_ptr<CanvasPainter> painter_;
  std::unique_ptr<GpuTimer> gpuTimer_;
  UiGeometry geometry_;
  std::vector<const Canvas*> worldCanvases_;
  GLuint uiArray_ = 0, uiBuffer_ = 0;
  std::size_t uiCapacity_ = 0;
  Figures current_, last_;
  Mat4 worldViewProjection_{1.0f};
  std::string screenshotPath_;
  bool screenshotSaved_ = false;
  bool keepFrames_ = false;
  std::vector<uint8_t> kept_;
  int keptWidth_ = 0, keptHeight_ = 0;
};

}  // namespace ch
