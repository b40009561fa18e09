#pragma once
// Lays UTF-8 text out in a rectangle and adds its glyphs to the UI geometry: lines break at
// '\n' and, when wrapping, at spaces and between CJK characters; light text gets a soft shadow
// so it reads over the bright world.
#include <string_view>
#include <vector>

#include "backends/gl/FontAtlas.h"
#include "backends/gl/UiGeometry.h"

namespace ch {

class TextPainter {
 public:
  struct Style {
    float size = 40;     // em size in canvas units
    float alignX = 0.5f;  // 0 left, 0.5 centre, 1 right
    float alignY = 0.5f;  // 0 bottom, 0.5 middle, 1 top
    Color color = Color::White();
    bool wrap = true;
  };

  TextPainter(FontAtlas& font, const UiTexture& texture);
  void Paint(UiGeometry& geometry, std::string_view text, const Rect& rect, const Style& style);

 private:
  struct Line {
    std::size_t begin, end;
    float width;
  };
  void Layout(std::string_view text, float scale, float maxWidth, bool wrap);
  void Emit(UiGeometry& geometry, const Rect& rect, const Style& style, float scale, Vec2 offset, Color color);
  static bool BreaksAfter(uint32_t codepoint);

  FontAtlas& font_;
  const UiTexture& texture_;
  std::vector<uint32_t> codepoints_;
  std::vector<Line> lines_;
};

}  // namespace ch
