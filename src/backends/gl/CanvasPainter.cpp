/*
 * Walks one canvas at a time and emits its elements as quads, triangles and text into the shared
 * UiGeometry. Paint chooses the target space and matrix before the walk, so everything below it
 * can work in canvas units with y up. Each element gets its rectangle from UiPlace and its turn
 * from its Transform, then its components are drawn in their stored order. PaintLabels is a
 * separate path that sets its own target and works directly in screen pixels.
 */
#include "backends/gl/CanvasPainter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace ch {

namespace {
// The point where a ray from the rectangle's centre at `angle` leaves it.
Vec2 Edge(const Rect& r, float angle) {
  Vec2 c(r.x + r.width * 0.5f, r.y + r.height * 0.5f), d(std::cos(angle), std::sin(angle));
  // Distance along the ray to the vertical sides, and below it to the horizontal ones; the nearer
  // one is the exit. For a 200 by 100 rectangle at 45 degrees these are about 141 and 71, so the
  // ray leaves through the top, 50 right of and 50 above the centre. A ray parallel to a pair of
  // sides gets infinity and never picks them.
  float tx = std::abs(d.x) > 1e-6f ? r.width * 0.5f / std::abs(d.x) : INFINITY;
  float ty = std::abs(d.y) > 1e-6f ? r.height * 0.5f / std::abs(d.y) : INFINITY;
  return c + d * std::min(tx, ty);
}

// Maps a point of the rectangle to its texture coordinate. v is measured from the top edge down,
// because uv.y belongs to the top and uv.w to the bottom. The rectangle must have a non-zero size,
// which Radial checks first.
Vec2 UvAt(const Rect& r, const Vec4& uv, Vec2 p) {
  float u = (p.x - r.x) / r.width, v = (r.y + r.height - p.y) / r.height;
  return Vec2(uv.x + (uv.z - uv.x) * u, uv.y + (uv.w - uv.y) * v);
}
}  // namespace

CanvasPainter::CanvasPainter(UiGeometry& geometry, TextPainter& text, UiTexture& uiTexture, GlTextures& textures)
    : geometry_(geometry), text_(text), uiTexture_(uiTexture), textures_(textures) {}

void CanvasPainter::Paint(const Canvas& root) {
  barBack_ = AssetStore::Get().Find<Sprite>("bar_back");
  barFill_ = AssetStore::Get().Find<Sprite>("bar_fill");
  if (root.renderMode == Canvas::Mode::ScreenSpace) {
    float k = root.scaleFactor();
    geometry_.SetTarget(UiGeometry::Space::Screen, glm::scale(Mat4(1.0f), Vec3(k, k, 1)));
  } else {
    Vec2 half = root.worldSize * 0.5f * root.worldScale;
    // Applied right to left: canvas units are scaled to world units, shifted by half the size so
    // the canvas is centred on its Transform, then placed in the world. A 400 by 200 canvas at
    // scale 0.01 spans -2 to 2 across and -1 to 1 up.
    geometry_.SetTarget(UiGeometry::Space::World, root.transform().localToWorld() * glm::translate(Mat4(1.0f), Vec3(-half, 0)) *
                                                      glm::scale(Mat4(1.0f), Vec3(root.worldScale, root.worldScale, 1)));
  }
  UiPlace place = UiPlace::OfRoot(root);
  PaintElement(root.gameObject(), place);
  PaintChildren(root.gameObject(), place);
}

void CanvasPainter::PaintChildren(const GameObject& parent, const UiPlace& place) {
  const Transform& t = parent.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    const GameObject& child = t.GetChild(i)->gameObject();
    // Skipping an inactive child skips everything below it as well.
    if (!child.activeInHierarchy()) continue;
    UiPlace childPlace = place.Child(child);
    PaintElement(child, childPlace);
    PaintChildren(child, childPlace);
  }
}

// The angle of the locally rotated x axis within the canvas plane: a quarter turn about z maps it
// to (0, 1, 0), which gives pi/2.
float CanvasPainter::TurnOf(const Transform& t) {
  Vec3 x = t.localRotation() * Vec3(1, 0, 0);
  return std::atan2(x.y, x.x);
}

void CanvasPainter::PaintElement(const GameObject& object, const UiPlace& place) {
  Rect r = place.canvasRect();
  geometry_.SetTurn(TurnOf(object.transform()), place.pivot);
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get())) PaintImage(*image, r);
    else if (const auto* text = dynamic_cast<const Text*>(component.get())) PaintText(*text, r);
    else if (const auto* slider = dynamic_cast<const Slider*>(component.get())) PaintSlider(*slider, r);
  }
  // The turn is state of the shared geometry, so it is cleared before anything else is emitted.
  geometry_.SetTurn(0, Vec2(0.0f));
}

// Without a sprite or texture, the white spot of the UI texture is used, so the tint colour alone
// shows. Atlas sprites need SpriteUv because the atlas fills only part of the UI texture.
void CanvasPainter::Resolve(const Sprite* sprite, GLuint& texture, Vec4& uv) {
  if (!sprite || !sprite->texture) {
    texture = uiTexture_.id();
    uv = uiTexture_.WhiteUv();
  } else if (sprite->texture == uiTexture_.atlas()) {
    texture = uiTexture_.id();
    uv = uiTexture_.SpriteUv(*sprite);
  } else {
    texture = textures_.Get(sprite->texture);
    uv = sprite->uv;
  }
}

void CanvasPainter::PaintImage(const Image& image, const Rect& r) {
  // Nearly clear images only catch taps (a full-screen "tap to play" panel); drawing one would
  // blend every pixel of the screen for nothing.
  if (image.color.a < kInvisible) return;
  GLuint texture = 0;
  Vec4 uv;
  Resolve(image.sprite, texture, uv);
  float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  // Borders are kept only for unfilled images; a partly filled one is cropped from the plain
  // stretched sprite. Filled therefore never receives Fill::None from here.
  if (image.fillMethod == Image::Fill::None && image.sprite && image.sprite->sliced()) Sliced(image.sprite, r, image.color);
  else if (image.fillMethod == Image::Fill::None || fill >= 1.0f) geometry_.Quad(r, uv, image.color, texture);
  else Filled(image, r, texture, uv);
}

void CanvasPainter::Filled(const Image& image, const Rect& r, GLuint texture, const Vec4& uv) {
  float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  switch (image.fillMethod) {
    case Image::Fill::Horizontal:
      // The uv shrinks with the quad, so the picture is cropped and not squeezed: at 0.25 a 200
      // wide image shows the left quarter of its texture in 50 units.
      geometry_.Quad(Rect{r.x, r.y, r.width * fill, r.height}, Vec4(uv.x, uv.y, uv.x + (uv.z - uv.x) * fill, uv.w),
                     image.color, texture);
      break;
    case Image::Fill::Vertical:
      // Grows from the bottom, so the bottom v stays and the top v moves: with v from 0 to 1 and a
      // fill of 0.25, the quad shows 0.75 to 1.
      geometry_.Quad(Rect{r.x, r.y, r.width, r.height * fill}, Vec4(uv.x, uv.w + (uv.y - uv.w) * fill, uv.z, uv.w),
                     image.color, texture);
      break;
    case Image::Fill::Radial:
      Radial(r, fill, texture, uv, image.color);
      break;
    case Image::Fill::None:
      break;
  }
}

// Clockwise from the top: a fan from the centre through the rectangle's corners that the
// filled angle passes.
void CanvasPainter::Radial(const Rect& r, float amount, GLuint texture, const Vec4& uv, Color color) {
  if (amount <= 0 || r.width <= 0 || r.height <= 0) return;
  Vec2 c(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
  // Angles fall as the fill grows, since clockwise is negative with y up. For a square at 0.25 the
  // range is pi/2 down to 0; the corner at pi/4 splits it into two triangles. Without that split,
  // the straight edge between the end points would cut the corner off.
  const float start = kPi / 2, end = start - 2 * kPi * amount;
  float corner = std::atan2(r.height, r.width);
  const float corners[] = {corner, -corner, -kPi + corner, -kPi - corner, -2 * kPi + corner};
  float from = start;
  auto slice = [&](float a, float b) {
    Vec2 p = Edge(r, a), q = Edge(r, b);
    geometry_.Triangle(c, p, q, UvAt(r, uv, c), UvAt(r, uv, p), UvAt(r, uv, q), color, texture);
  };
  for (float k : corners)
    if (k < from && k > end) {
      slice(from, k);
      from = k;
    }
  slice(from, end);
}

void CanvasPainter::Sliced(const Sprite* sprite, const Rect& r, Color color) {
  GLuint texture = 0;
  Vec4 uv;
  Resolve(sprite, texture, uv);
  const Vec2 size = sprite->pixelSize;
  const Vec4 border = sprite->border;
  // Borders shrink together when the rectangle is smaller than the sprite, and never grow. A 40 by
  // 40 sprite with borders of 10 in a 20 by 60 rectangle gets k = 0.5, so its columns break at 0,
  // 5, 15 and 20.
  float k = std::min({1.0f, r.width / size.x, r.height / size.y});
  const float xs[] = {r.x, r.x + border.x * k, r.x + r.width - border.z * k, r.x + r.width};
  const float ys[] = {r.y, r.y + border.y * k, r.y + r.height - border.w * k, r.y + r.height};
  Vec2 du = Vec2(uv.z - uv.x, uv.w - uv.y) / size;
  // The texture cuts ignore k, so a shrunken border still shows its whole artwork.
  const float us[] = {uv.x, uv.x + border.x * du.x, uv.z - border.z * du.x, uv.z};
  // Texture rows run downwards: the bottom of the rectangle takes the last rows.
  const float vs[] = {uv.w, uv.w - border.y * du.y, uv.y + border.w * du.y, uv.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      geometry_.Quad(Rect{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, Vec4(us[i], vs[j + 1], us[i + 1], vs[j]),
                     color, texture);
}

// A slider without a fill object of its own is drawn as a bar.
void CanvasPainter::PaintSlider(const Slider& slider, const Rect& r) {
  // A fill object is an element of its own. Otherwise an Image on the same object serves as the
  // background and only the fill bar is added.
  if (slider.fillRect) return;
  if (!slider.GetComponent<Image>()) Sliced(barBack_, r, Color::White());
  float n = std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
  if (n > 0) Sliced(barFill_, Rect{r.x, r.y, r.width * n, r.height}, Color{1.0f, 0.78f, 0.2f, 1});
}

void CanvasPainter::PaintText(const Text& text, const Rect& r) {
  TextPainter::Style style;
  style.size = float(text.fontSize);
  style.alignX = text.alignment == Text::Align::Left ? 0.0f : text.alignment == Text::Align::Right ? 1.0f : 0.5f;
  style.color = text.color;
  text_.Paint(geometry_, text.text, r, style);
}

void CanvasPainter::PaintLabels(std::span<const GuiLabel> labels) {
  if (labels.empty()) return;
  float height = float(Screen::height());
  geometry_.SetTarget(UiGeometry::Space::Screen, Mat4(1.0f));
  for (const GuiLabel& label : labels) {
    int anchor = static_cast<int>(label.style.alignment);
    TextPainter::Style style;
    style.size = label.style.fontSize > 0 ? float(label.style.fontSize) : kDefaultLabelSize;
    // The anchor counts row by row from the top left. Value 5 gives column 2 and row 1, so alignX
    // is 1 (right) and alignY is 0.5 (middle); row 0 gives alignY 1, the top.
    style.alignX = float(anchor % 3) * 0.5f;
    style.alignY = 1.0f - float(anchor / 3) * 0.5f;
    style.color = label.style.textColor;
    style.wrap = false;
    // Label rectangles measure y down from the top of the screen. On a 1080 high screen, y 10 with
    // height 30 becomes a bottom edge at 1040.
    Rect r{label.rect.x, height - label.rect.y - label.rect.height, label.rect.width, label.rect.height};
    text_.Paint(geometry_, label.text, r, style);
  }
}

}  // namespace ch
