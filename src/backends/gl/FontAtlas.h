#pragma once
// A TrueType font (a CJK-capable one) baked into the UI texture glyph by glyph: Latin, digits
// and punctuation at start, any other character the first time text needs it. Metrics are in
// pixels of the bake size; text scales them to its font size.
#include <stb/stb_truetype.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/gl/UiTexture.h"

namespace ch {

class FontAtlas {
 public:
  static constexpr float kBakeSize = 48.0f;  // em size in pixels
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  struct Glyph {
    Vec4 uv{0.0f};
    Vec2 min{0.0f}, max{0.0f};  // the bitmap's box from the pen on the baseline, y up
    float advance = 0;
    bool visible = false;  // has pixels (a space has none)
    bool inFont = false;   // the font has it (else it is drawn as '?')
  };

  explicit FontAtlas(UiTexture& texture);
  // Loads the font file and bakes the common characters plus `extra` (UTF-8); false with a
  // message naming the file when it cannot be read.
  bool Load(const std::string& path, const std::string& extra, std::string& error);
  const Glyph& Get(uint32_t codepoint);
  // Whether the character is baked already and the font has it (nothing is baked here).
  bool Holds(uint32_t codepoint) const;
  float Kerning(uint32_t left, uint32_t right) const;
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float lineHeight() const { return ascent_ - descent_ + lineGap_; }

  // Decodes one UTF-8 character at `i` and moves past it; a broken byte reads as U+FFFD.
  static uint32_t NextCodepoint(const std::string_view text, std::size_t& i);

 private:
  Glyph Bake(uint32_t codepoint);
  bool Reserve(int width, int height, int& x, int& y);

  UiTexture& texture_;
  std::vector<unsigned char> file_;
  stbtt_fontinfo font_{};
  bool loaded_ = false;
  float scale_ = 1, ascent_ = 0, descent_ = 0, lineGap_ = 0;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  std::vector<uint8_t> scratch_;
  int rowY_ = 0, cursorX_ = 0, rowHeight_ = 0;
  bool full_ = false;
};

}  // namespace ch
