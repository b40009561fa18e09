#pragma once
// Turns canvases into UI geometry: walks each canvas's hierarchy in drawing order (parents
// before children, siblings in order), laying elements out as the UI toolkit does, and draws
// images (sliced, filled, turned), texts and sliders. Also draws the immediate-mode labels.
#include <span>

#include "backends/gl/GlTextures.h"
#include "backends/gl/TextPainter.h"
#include "platform/gui.h"
#include "platform/ui.h"

namespace ch {

class CanvasPainter {
 public:
  CanvasPainter(UiGeometry& geometry, TextPainter& text, UiTexture& uiTexture, GlTextures& textures);

  // A root canvas; world-space ones need the camera that sees them.
  void Paint(const Canvas& root);
  void PaintLabels(std::span<const GuiLabel> labels);
  static constexpr float kDefaultLabelSize = 24.0f;
  static constexpr float kInvisible = 0.02f;

 private:
  void PaintChildren(const GameObject& parent, const UiPlace& place);
  void PaintElement(const GameObject& object, const UiPlace& place);
  void PaintImage(const Image& image, const Rect& r);
  void PaintSlider(const Slider& slider, const Rect& r);
  void PaintText(const Text& text, const Rect& r);
  // The sprite's texture and uv (the shared UI texture when the sprite lives in its atlas).
  void Resolve(const Sprite* sprite, GLuint& texture, Vec4& uv);
  void Sliced(const Sprite* sprite, const Rect& r, Color color);
  void Filled(const Image& image, const Rect& r, GLuint texture, const Vec4& uv);
  void Radial(const Rect& r, float amount, GLuint texture, const Vec4& uv, Color color);
  static float TurnOf(const Transform& t);

  UiGeometry& geometry_;
  TextPainter& text_;
  UiTexture& uiTexture_;
  GlTextures& textures_;
  const Sprite* barBack_ = nullptr;
  const Sprite* barFill_ = nullptr;
};

}  // namespace ch
