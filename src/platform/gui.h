#pragma once
// Immediate-mode labels: a component's OnGUI draws them anew every frame. GUI coordinates are
// screen pixels with the origin at the upper left and y growing downwards, so Rect{0, 0, w, h}
// is a strip along the top of the screen. Headless, the labels of a frame are only recorded;
// the desktop renderer draws them over the UI after OnGUI.
#include <span>
#include <string>
#include <string_view>

#include "platform/math.h"
#include "platform/rendering.h"

namespace ch {

// Where the text sits inside its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct GuiStyle {
  TextAnchor alignment = TextAnchor::UpperLeft;
  int fontSize = 0;  // pixels; 0 is the renderer's default size
  Color textColor = Color::White();
};

struct GuiLabel {
  Rect rect;
  std::string text;  // UTF-8
  GuiStyle style;
};

class Gui {
 public:
  // Draws `text` (UTF-8) in `rect` (GUI coordinates) this frame.
  static void Label(const Rect& rect, std::string_view text, const GuiStyle& style);
  // The labels drawn in the current frame, in the order drawn; after a frame has run, that
  // frame's. Valid until the next label is drawn.
  static std::span<const GuiLabel> Labels();
};

}  // namespace ch
