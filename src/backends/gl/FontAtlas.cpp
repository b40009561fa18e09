/*
 * Rasterises glyphs with stb_truetype into the free space of the shared UI texture and remembers
 * each result by codepoint. Load must succeed before glyphs can be baked: it sets the scale and
 * row height that Bake and Reserve depend on. Get then bakes on a first request and afterwards
 * answers from the map.
 */
#include "backends/gl/FontAtlas.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/scene.h"

namespace ch {

namespace {
constexpr int kPad = 3;
constexpr const char* kCommon =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
}  // namespace

FontAtlas::FontAtlas(UiTexture& texture) : texture_(texture) {}

bool FontAtlas::Load(const std::string& path, const std::string& extra, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  // The bytes stay in a member because stb_truetype keeps pointing into them for as long as font_
  // is used. A file that cannot be opened leaves them empty and ends in the error below.
  file_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  int offset = file_.empty() ? -1 : stbtt_GetFontOffsetForIndex(file_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&font_, file_.data(), offset)) {
    error = "font " + path + ": cannot be read as a TrueType font";
    return false;
  }
  loaded_ = true;
  scale_ = stbtt_ScaleForMappingEmToPixels(&font_, kBakeSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font_, &ascent, &descent, &gap);
  ascent_ = float(ascent) * scale_;
  descent_ = float(descent) * scale_;
  lineGap_ = float(gap) * scale_;
  // Descent is negative below the baseline, so subtracting it adds: 40 and -10 make 50, plus
  // padding of 3 on both sides, 56.
  rowHeight_ = int(std::ceil(ascent_ - descent_)) + 2 * kPad;
  rowY_ = (texture_.atlas() ? texture_.atlas()->height : 0) + kPad;
  cursorX_ = kPad;
  std::string all = std::string(kCommon) + extra;
  for (std::size_t i = 0; i < all.size();) Get(NextCodepoint(all, i));
  return true;
}

// References into an unordered_map survive later insertions, so a returned glyph stays valid while
// others are baked.
const FontAtlas::Glyph& FontAtlas::Get(uint32_t codepoint) {
  auto it = glyphs_.find(codepoint);
  if (it == glyphs_.end()) it = glyphs_.emplace(codepoint, Bake(codepoint)).first;
  return it->second;
}

bool FontAtlas::Holds(uint32_t codepoint) const {
  auto it = glyphs_.find(codepoint);
  return it != glyphs_.end() && it->second.inFont;
}

float FontAtlas::Kerning(uint32_t left, uint32_t right) const {
  return loaded_ ? float(stbtt_GetCodepointKernAdvance(&font_, int(left), int(right))) * scale_ : 0.0f;
}

// Shelves of one glyph height below the sprite atlas.
bool FontAtlas::Reserve(int width, int height, int& x, int& y) {
  if (full_ || height > rowHeight_) return false;
  if (cursorX_ + width + kPad > UiTexture::kWidth) {
    rowY_ += rowHeight_;
    cursorX_ = kPad;
  }
  if (rowY_ + rowHeight_ > UiTexture::kHeight - 16) {
    // Stays set, so the warning appears once and later requests fail at the top.
    full_ = true;
    Log::Warning("font atlas: full; further characters are not drawn");
    return false;
  }
  x = cursorX_;
  y = rowY_ + kPad;
  cursorX_ += width + kPad;
  return true;
}

FontAtlas::Glyph FontAtlas::Bake(uint32_t codepoint) {
  Glyph glyph;
  if (!loaded_) return glyph;
  int index = stbtt_FindGlyphIndex(&font_, int(codepoint));
  glyph.inFont = index != 0;
  // Index 0 means the font lacks the character. inFont is recorded before '?' takes its place.
  if (index == 0 && codepoint != ' ') index = stbtt_FindGlyphIndex(&font_, '?');
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&font_, index, &advance, &bearing);
  glyph.advance = float(advance) * scale_;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&font_, index, scale_, scale_, &x0, &y0, &x1, &y1);
  int w = x1 - x0, h = y1 - y0;
  int x = 0, y = 0;
  // A glyph without pixels or without room keeps its advance, so the text after it still moves on.
  if (w <= 0 || h <= 0 || !Reserve(w, h, x, y)) return glyph;
  scratch_.assign(std::size_t(w) * h, 0);
  stbtt_MakeGlyphBitmap(&font_, scratch_.data(), w, h, w, scale_, scale_, index);
  texture_.WriteCoverage(x, y, w, h, scratch_.data(), w);
  float tw = float(UiTexture::kWidth), th = float(UiTexture::kHeight);
  glyph.uv = Vec4(float(x) / tw, float(y) / th, float(x + w) / tw, float(y + h) / th);
  // The bitmap box has y down; negating swaps top and bottom. A box from -30 to 5 becomes -5 to
  // 30.
  glyph.min = Vec2(float(x0), float(-y1));
  glyph.max = Vec2(float(x1), float(-y0));
  glyph.visible = true;
  return glyph;
}

uint32_t FontAtlas::NextCodepoint(const std::string_view text, std::size_t& i) {
  unsigned char c = static_cast<unsigned char>(text[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // Keeps the payload bits of the lead byte. For C3 A9, extra is 1 and cp starts as 3; the next
  // byte adds 0x29, giving 0xE9.
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so decoding resumes with it: C3 followed by 'A' yields
    // U+FFFD and then 'A'.
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return cp;
}

}  // namespace ch
