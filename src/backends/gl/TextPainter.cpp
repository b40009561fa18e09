/*
 * Turns a string into glyph quads in two steps: Layout decodes it and splits it into measured
 * lines, and Emit places those lines in the rectangle. The steps share codepoints_ and lines_,
 * which Layout refills, so Emit must follow the Layout of the same text. Light text runs Emit
 * twice over one layout, first for the shadow.
 */
#include "backends/gl/TextPainter.h"

namespace ch {

TextPainter::TextPainter(FontAtlas& font, const UiTexture& texture) : font_(font), texture_(texture) {}

bool TextPainter::BreaksAfter(uint32_t codepoint) { return codepoint == ' ' || codepoint >= 0x2E80; }

void TextPainter::Layout(std::string_view text, float scale, float maxWidth, bool wrap) {
  codepoints_.clear();
  lines_.clear();
  // NextCodepoint advances i itself, which is why the loop has no step.
  for (std::size_t i = 0; i < text.size();) codepoints_.push_back(NextCodepoint(text, i));
  std::size_t begin = 0, lastBreak = 0;
  float width = 0, widthAtBreak = 0;
  for (std::size_t i = 0; i < codepoints_.size(); ++i) {
    uint32_t cp = codepoints_[i];
    if (cp == '\n') {
      lines_.push_back(Line{begin, i, width});
      begin = lastBreak = i + 1;
      width = widthAtBreak = 0;
      continue;
    }
    float advance = font_.Get(cp).advance * scale;
    // Requiring i > begin gives each wrapped line at least one character, even when a single glyph
    // is wider than the rectangle.
    if (wrap && width + advance > maxWidth && i > begin) {
      // With advances of 10 and a width of 45, "ab cd" overflows at d: the line ends after the
      // space with width 20, and c moves down.
      bool atBreak = lastBreak > begin;
      std::size_t end = atBreak ? lastBreak : i;
      float lineWidth = atBreak ? widthAtBreak : width;
      lines_.push_back(Line{begin, end, lineWidth});
      begin = end;
      while (begin < codepoints_.size() && codepoints_[begin] == ' ') ++begin;
      width = 0;
      // Characters between the break and i were measured for the old line, so the new line's width
      // is summed afresh; i itself is added below.
      for (std::size_t k = begin; k < i; ++k) width += font_.Get(codepoints_[k]).advance * scale;
      lastBreak = begin;
      widthAtBreak = 0;
      // Character i was itself a skipped space and must not widen the new line.
      if (begin > i) continue;
    }
    width += advance;
    if (BreaksAfter(cp)) {
      lastBreak = i + 1;
      // A line broken at a space does not count the space.
      widthAtBreak = cp == ' ' ? width - advance : width;
    }
  }
  // Pushed even when empty, so a trailing '\n' still takes up a line.
  lines_.push_back(Line{begin, codepoints_.size(), width});
}

void TextPainter::Emit(UiGeometry& geometry, const Rect& rect, const Style& style, float scale, Vec2 offset, Color color) {
  float lineHeight = font_.lineHeight() * scale;
  float blockHeight = lineHeight * float(lines_.size());
  // Y points up. A block of 40 in a rectangle from 0 to 100 has its top at 100, 70 or 40 for
  // alignY 1, 0.5 or 0.
  float blockTop = rect.y + rect.height - (rect.height - blockHeight) * (1.0f - style.alignY);
  for (std::size_t n = 0; n < lines_.size(); ++n) {
    const Line& line = lines_[n];
    float x = rect.x + (rect.width - line.width) * style.alignX + offset.x;
    float baseline = blockTop - font_.ascent() * scale - lineHeight * float(n) + offset.y;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const FontAtlas::Glyph& g = font_.Get(codepoints_[i]);
      if (g.visible)
        geometry.Quad(Rect{x + g.min.x * scale, baseline + g.min.y * scale, (g.max.x - g.min.x) * scale,
                           (g.max.y - g.min.y) * scale},
                      g.uv, color, texture_.id());
      x += g.advance * scale;
      if (i + 1 < line.end) x += font_.Kerning(codepoints_[i], codepoints_[i + 1]) * scale;
    }
  }
}

void TextPainter::Paint(UiGeometry& geometry, std::string_view text, const Rect& rect, const Style& style) {
  if (text.empty() || style.color.a <= 0 || style.size <= 0) return;
  float scale = style.size / FontAtlas::kBakeSize;
  Layout(text, scale, rect.width, style.wrap);
  float luma = 0.3f * style.color.r + 0.59f * style.color.g + 0.11f * style.color.b;
  // The shadow goes in first so the text covers it. Its offset grows with the size: at 40 it is 2
  // right and 2.4 down.
  if (luma > 0.55f)
    Emit(geometry, rect, style, scale, Vec2(0.05f, -0.06f) * style.size, Color{0, 0, 0, 0.35f * style.color.a});
  Emit(geometry, rect, style, scale, Vec2(0.0f), style.color);
}

}  // namespace ch
