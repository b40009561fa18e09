/*
 * Paints the UI pictures in code and packs them into one atlas. Paint sorts a table of names,
 * sizes, borders and painter functions by height, then Place gives each entry a canvas of its own,
 * runs its painter and copies the result into the sheet, noting where it landed. Register turns
 * that sheet into a texture and one sprite per placement, so it needs a finished sheet. Painters
 * share no state beyond constants and work in pixels with y growing downwards, mostly as fractions
 * of their canvas; later shapes cover earlier ones, so the order of calls inside a painter
 * matters.
 */
#include "content/UiSprites.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <random>
#include <vector>

namespace ch {

namespace {
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kInk{0.1f, 0.11f, 0.16f, 1};
constexpr Color kShadow{0, 0, 0, 0.25f};
constexpr Color kGold{1.0f, 0.8f, 0.18f, 1};
constexpr Color kGoldDark{0.85f, 0.55f, 0.08f, 1};

// Blends alpha along with the colour and does not clamp t: a t outside 0 to 1 would overshoot,
// which is why Vertical clamps before calling.
Color Mix(Color a, Color b, float t) {
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Darkens the colour but leaves alpha alone, so a shaded opaque colour stays opaque.
Color Shade(Color c, float k) { return Color{c.r * k, c.g * k, c.b * k, c.a}; }

// A top-to-bottom gradient over the rows y0 to y1.
PixelCanvas::Paint Vertical(Color top, Color bottom, float y0, float y1) {
  // The lambda captures by value because it is called after this function has returned. The max
  // keeps a zero-height range from dividing by zero. For rows 4 to 116, a pixel at y = 60 gets t =
  // 0.5, and rows outside the range take the nearer end colour.
  return [=](Vec2 p) { return Mix(top, bottom, std::clamp((p.y - y0) / std::max(1.0f, y1 - y0), 0.0f, 1.0f)); };
}

// A chunky button face: a darker lip below, a gradient face, a soft shine along the top.
void ButtonFace(PixelCanvas& c, Color color, float radius, float inset) {
  // On a 256 by 128 canvas with inset 4 the lip covers rows 10 to 124 and the face rows 4 to 116,
  // so 8 rows of lip show below. The lip has to be drawn first or it would cover the face.
  float w = float(c.width()), h = float(c.height());
  c.RoundedRect(Vec2(inset, inset + 6), Vec2(w - inset, h - inset), radius, Shade(color, 0.62f));
  c.RoundedRect(Vec2(inset, inset), Vec2(w - inset, h - inset - 8), radius,
                Vertical(Mix(color, kWhite, 0.25f), color, inset, h - inset - 8));
  c.RoundedRect(Vec2(inset + radius * 0.5f, inset + 5), Vec2(w - inset - radius * 0.5f, inset + (h - 2 * inset) * 0.32f),
                radius * 0.5f, Color{1, 1, 1, 0.22f});
}

// The knife, blade up and to the right, centred on `at`.
std::vector<Vec2> KnifeOutline(Vec2 at, float s) {
  // Points are in units of s around the origin, with the tip at (-0.05, -0.55), before the turn.
  std::vector<Vec2> blade = {{-0.1f, 0.3f}, {0.1f, 0.3f}, {0.12f, -0.25f}, {-0.05f, -0.55f}, {-0.11f, -0.2f}};
  for (Vec2& p : blade) {
    // A rotation with cosine 0.8 and sine 0.6, about 37 degrees; as 0.64 + 0.36 = 1 it keeps
    // lengths. The tip (-0.05, -0.55) moves to (0.29, -0.47), up and to the right.
    Vec2 r(p.x * 0.8f - p.y * 0.6f, p.x * 0.6f + p.y * 0.8f);
    p = at + r * s;
  }
  return blade;
}
}  // namespace

UiSheet UiSprites::Paint() {
  // The border must take in a picture's rounded corners, or nine-slicing would stretch them: the
  // green button has inset 4 plus radius 44, which is 48 and fits its border of 56. A border of 0
  // means the picture is not sliced.
  static const Entry entries[] = {
      {"white", 16, 16, 0, White},
      {"bar_back", 128, 48, 24, BarBack},
      {"bar_fill", 128, 48, 24, BarFill},
      {"ui_bar_back", 64, 64, 24, HeaderBack},
      {"button_green", 256, 128, 56, GreenButton},
      {"button_video", 256, 128, 56, VideoButton},
      {"ui_button", 128, 64, 26, PlainButton},
      {"ui_back", 128, 64, 26, PlainButton},
      {"panel", 128, 128, 46, Panel},
      {"ui_tile", 128, 128, 34, Tile},
      {"speech_bubble", 192, 128, 0, SpeechBubble},
      {"icon_kill", 192, 192, 0, Kill},
      {"icon_vent", 192, 192, 0, Vent},
      {"icon_door", 192, 192, 0, Door},
      {"icon_broom", 192, 192, 0, Broom},
      {"icon_shop", 192, 192, 0, Shop},
      {"icon_sound_on", 192, 192, 0, SoundOn},
      {"icon_sound_off", 192, 192, 0, SoundOff},
      {"icon_arrow", 128, 128, 0, Arrow},
      {"icon_crewmate", 128, 128, 0, Crewmate},
      {"icon_scare", 128, 128, 0, Scare},
      {"icon_coin", 128, 128, 0, Coin},
      {"ui_coin", 128, 128, 0, Coin},
      {"ui_video", 96, 96, 0, Video},
      {"joystick_back", 192, 192, 0, JoystickBack},
      {"joystick_knob", 128, 128, 0, JoystickKnob},
      {"circle", 128, 128, 0, Circle},
      {"star_empty", 128, 128, 0, StarEmpty},
      {"star_full", 128, 128, 0, StarFull},
      {"light_rays", 256, 256, 0, LightRays},
      {"confetti", 256, 256, 0, Confetti},
      {"rate_me", 448, 96, 0, RateMe},
      {"thank_you", 448, 96, 0, ThankYou},
  };
  // Tallest first, so the shelves waste little.
  std::vector<Entry> order(std::begin(entries), std::end(entries));
  // Stable, so that pictures of equal height keep their table order and the layout does not depend
  // on the sort's implementation. The sort works on a copy, leaving the static table as it is.
  std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) { return a.height > b.height; });
  UiSheet sheet{PixelCanvas(kAtlasWidth, kAtlasHeight), {}};
  Vec2 cursor(0.0f);
  float rowHeight = 0;
  // The cursor and shelf height carry over from one call to the next. With the present table the
  // last shelf starts at row 1016 and holds "bar_fill" and "white"; it ends at 1064, which leaves
  // 24 of the 1088 rows.
  for (const Entry& e : order) Place(e, sheet, cursor, rowHeight);
  return sheet;
}

void UiSprites::Register(const UiSheet& sheet) {
  auto texture = Texture::Create("atlas_ui");
  texture->width = sheet.pixels.width();
  texture->height = sheet.pixels.height();
  texture->rgba = sheet.pixels.rgba();
  // The texture goes in before the sprites because each sprite needs the pointer that Add returns;
  // the local unique pointer is empty after the move.
  Texture* kept = AssetStore::Get().Add(std::move(texture));
  for (const UiSheet::Placement& p : sheet.placements) {
    auto sprite = Sprite::Create(p.name);
    sprite->texture = kept;
    sprite->uv = p.uv;
    sprite->pixelSize = p.size;
    // One number serves for all four sides, so a sliced picture has equal borders.
    sprite->border = Vec4(p.border);
    AssetStore::Get().Add(std::move(sprite));
  }
}

// Shelf packing with a gutter, so filtering never bleeds a neighbour in.
void UiSprites::Place(const Entry& e, UiSheet& sheet, Vec2& cursor, float& rowHeight) {
  const float gutter = 4;
  // The gutter is not counted here, so a picture may end exactly at the atlas edge. An entry must
  // be no wider than the atlas, since a fresh shelf offers no more room than that.
  if (cursor.x + float(e.width) > float(kAtlasWidth)) {
    // Moves down by the tallest picture of the finished shelf: after the 256-pixel shelf at row 0
    // the next one begins at row 260.
    cursor = Vec2(0, cursor.y + rowHeight + gutter);
    rowHeight = 0;
  }
  assert(cursor.y + float(e.height) <= float(kAtlasHeight) && "the UI atlas is too small for its sprites");
  PixelCanvas picture(e.width, e.height);
  e.paint(picture);
  sheet.pixels.Blit(picture, int(cursor.x), int(cursor.y));
  // Half a pixel puts the UV edges on the centres of the outermost pixels, so bilinear filtering
  // stays within the picture. "white" is drawn in by 4, leaving the middle 8 by 8 of its 16 by 16
  // pixels. The std::string makes this a comparison of text, not of pointers.
  float inset = e.name == std::string("white") ? 4.0f : 0.5f;
  const Vec2 atlas{float(kAtlasWidth), float(kAtlasHeight)};
  Vec4 uv(Vec2(cursor + Vec2(inset)) / atlas, Vec2(cursor + Vec2(float(e.width), float(e.height)) - Vec2(inset)) / atlas);
  // The size recorded is the full picture size; the inset affects only the UVs.
  sheet.placements.push_back(UiSheet::Placement{e.name, uv, e.border, Vec2(float(e.width), float(e.height))});
  cursor.x += float(e.width) + gutter;
  rowHeight = std::max(rowHeight, float(e.height));
}

void UiSprites::White(PixelCanvas& c) { c.Fill(kWhite); }

void UiSprites::BarBack(PixelCanvas& c) {
  float w = float(c.width()), h = float(c.height());
  // The radius of half the height gives fully round ends. At 48 pixels high that is 24, exactly
  // the entry's border, so the caps keep their shape when the bar is stretched.
  c.RoundedRect(Vec2(0), Vec2(w, h), h / 2, Color{0.08f, 0.09f, 0.13f, 0.92f});
  c.RoundedRect(Vec2(3), Vec2(w - 3, h - 3), h / 2 - 3, Color{0.2f, 0.22f, 0.3f, 1});
}

void UiSprites::BarFill(PixelCanvas& c) {
  float w = float(c.width()), h = float(c.height());
  // Set in by 5 where BarBack's rim is 3, so a fill laid over a back of the same size leaves 2
  // pixels of the back's inner colour showing all round.
  c.RoundedRect(Vec2(5), Vec2(w - 5, h - 5), h / 2 - 5, Vertical(kWhite, Color{0.78f, 0.78f, 0.78f, 1}, 5, h - 5));
  c.RoundedRect(Vec2(14, 9), Vec2(w - 14, h * 0.38f), 5, Color{1, 1, 1, 0.45f});
}

void UiSprites::HeaderBack(PixelCanvas& c) {
  float w = float(c.width()), h = float(c.height());
  // The rectangle reaches 30 pixels past the left, right and top, more than its radius of 22, so
  // all the corner arcs fall outside the canvas and the gradient runs square to the edges.
  c.RoundedRect(Vec2(-30, -30), Vec2(w + 30, h), 22, Vertical(kWhite, Color{0.86f, 0.86f, 0.9f, 1}, 0, h));
}

void UiSprites::GreenButton(PixelCanvas& c) { ButtonFace(c, Color{0.28f, 0.8f, 0.32f, 1}, 44, 4); }

void UiSprites::VideoButton(PixelCanvas& c) {
  ButtonFace(c, Color{0.98f, 0.55f, 0.12f, 1}, 44, 4);
  Vec2 at(44, 58);
  c.RoundedRect(at - Vec2(22, 16), at + Vec2(12, 16), 6, kWhite);
  // The narrow end of the lens touches the camera body's right side at x = 12, so the two white
  // shapes read as one.
  const Vec2 lens[] = {at + Vec2(12, -4), at + Vec2(26, -14), at + Vec2(26, 14), at + Vec2(12, 4)};
  c.Polygon(lens, kWhite);
}

void UiSprites::PlainButton(PixelCanvas& c) {
  float w = float(c.width()), h = float(c.height());
  // The darker shape ends 5 rows below the lighter one, which leaves a lip along the bottom. Two
  // table entries use this painter, "ui_button" and "ui_back".
  c.RoundedRect(Vec2(2, 6), Vec2(w - 2, h - 2), 20, Color{0.55f, 0.55f, 0.6f, 1});
  c.RoundedRect(Vec2(2, 2), Vec2(w - 2, h - 7), 20, Vertical(kWhite, Color{0.88f, 0.88f, 0.9f, 1}, 2, h - 7));
}

void UiSprites::Panel(PixelCanvas& c) {
  float w = float(c.width()), h = float(c.height());
  c.RoundedRect(Vec2(0, 4), Vec2(w, h), 36, kShadow);
  c.RoundedRect(Vec2(0), Vec2(w, h - 4), 36, Color{0.75f, 0.8f, 0.92f, 1});
  // Inset 5 with the radius cut from 36 to 31 keeps the inner corners concentric with the outer
  // ones, so the rim has an even width.
  c.RoundedRect(Vec2(5), Vec2(w - 5, h - 9), 31, Vertical(kWhite, Color{0.93f, 0.95f, 1.0f, 1}, 5, h - 9));
}

void UiSprites::Tile(PixelCanvas& c) {
  float w = float(c.width()), h = float(c.height());
  c.RoundedRect(Vec2(0), Vec2(w, h), 24, Color{1, 1, 1, 0.55f});
  c.RoundedRect(Vec2(3), Vec2(w - 3, h - 3), 21, kWhite);
}

void UiSprites::SpeechBubble(PixelCanvas& c) {
  float w = float(c.width()), h = float(c.height());
  // Tail and body are both drawn dark first, then both again smaller in white. Doing one part
  // completely before the other would leave a dark line across the place where the tail joins the
  // body.
  const Vec2 tail[] = {{w * 0.38f, h * 0.7f}, {w * 0.58f, h * 0.7f}, {w * 0.36f, h - 2}};
  c.Polygon(tail, Color{0.15f, 0.15f, 0.2f, 1});
  c.RoundedRect(Vec2(2), Vec2(w - 2, h * 0.8f), 34, Color{0.15f, 0.15f, 0.2f, 1});
  const Vec2 tailFill[] = {{w * 0.4f, h * 0.7f}, {w * 0.55f, h * 0.7f}, {w * 0.38f, h - 8}};
  c.Polygon(tailFill, kWhite);
  c.RoundedRect(Vec2(6), Vec2(w - 6, h * 0.8f - 4), 30, kWhite);
}

void UiSprites::RoundButton(PixelCanvas& c, Color color) {
  // Only the width is read, so the canvas has to be square.
  float s = float(c.width());
  Vec2 center(s / 2, s / 2);
  // At 192 pixels r is 92, and the shadow, 4 pixels lower, ends at 96 + 4 + 92 = 192, right at the
  // canvas edge. A smaller margin would cut it off.
  float r = s / 2 - 4;
  c.Circle(center + Vec2(0, 4), r, kShadow);
  c.Circle(center, r, Color{1, 1, 1, 1});
  // Shapes here are signed distances, negative inside. The coloured disc is 7 pixels smaller than
  // the white one below it, which leaves a white rim.
  c.DrawWith(Vec4(center - Vec2(r - 7), Vec2(2 * (r - 7))), [=](Vec2 p) { return glm::length(p - center) - (r - 7); },
         Vertical(Mix(color, kWhite, 0.3f), Shade(color, 0.8f), center.y - r, center.y + r));
  c.DrawWith(Vec4(center - Vec2(r), Vec2(2 * r)),
             [=](Vec2 p) { return glm::length(p - (center - Vec2(0, r * 0.42f))) - r * 0.48f; },
         [=](Vec2 p) {
           // Keeps the highlight off the rim. Its far edge is 0.42r + 0.48r = 0.9r from the
           // centre: at r = 92 that is 82.8, just within the limit of 83, while for r under 90
           // this test trims it.
           float inside = glm::length(p - center) < r - 9 ? 1.0f : 0.0f;
           return Color{1, 1, 1, 0.16f * inside};
         });
}

void UiSprites::Kill(PixelCanvas& c) {
  RoundButton(c, Color{0.92f, 0.18f, 0.2f, 1});
  float s = float(c.width());
  // The tip lands near (0.73s, 0.15s), about 81 pixels from the centre of a 192-pixel button and
  // so inside the coloured disc of radius 85.
  std::vector<Vec2> blade = KnifeOutline(Vec2(s * 0.55f, s * 0.44f), s * 0.62f);
  c.Polygon(blade, kWhite);
  c.Line(Vec2(s * 0.34f, s * 0.7f), Vec2(s * 0.44f, s * 0.6f), s * 0.1f, Color{0.35f, 0.12f, 0.08f, 1});
  // The guard runs at right angles to the grip and is drawn after the blade, so it covers the
  // blade's base.
  c.Line(Vec2(s * 0.36f, s * 0.55f), Vec2(s * 0.5f, s * 0.69f), s * 0.05f, Color{0.35f, 0.12f, 0.08f, 1});
}

void UiSprites::Vent(PixelCanvas& c) {
  RoundButton(c, Color{0.25f, 0.62f, 0.45f, 1});
  float s = float(c.width());
  c.RoundedRect(Vec2(s * 0.26f, s * 0.3f), Vec2(s * 0.74f, s * 0.7f), s * 0.06f, kWhite);
  for (int i = 0; i < 4; ++i) {
    // The four slats start at 0.36, 0.445, 0.53 and 0.615 of the height; the last ends at 0.655,
    // above the plate's lower edge at 0.7.
    float y = s * (0.36f + 0.085f * float(i));
    c.RoundedRect(Vec2(s * 0.31f, y), Vec2(s * 0.69f, y + s * 0.04f), s * 0.02f, Color{0.2f, 0.35f, 0.3f, 1});
  }
}

void UiSprites::Door(PixelCanvas& c) {
  RoundButton(c, Color{0.2f, 0.5f, 0.95f, 1});
  float s = float(c.width());
  c.RoundedRect(Vec2(s * 0.28f, s * 0.26f), Vec2(s * 0.72f, s * 0.74f), s * 0.04f, kWhite);
  c.RoundedRect(Vec2(s * 0.485f, s * 0.3f), Vec2(s * 0.515f, s * 0.74f), 0, Color{0.2f, 0.35f, 0.7f, 1});
  // The side mirrors x only, giving one arrow each way from the seam. On the right the shaft runs
  // from 0.57 to 0.67 and the head's tip reaches 0.72, the edge of the door.
  for (float side : {-1.0f, 1.0f}) {
    Vec2 a(s * (0.5f + side * 0.07f), s * 0.5f), b(s * (0.5f + side * 0.17f), s * 0.5f);
    c.Line(a, b, s * 0.035f, Color{0.2f, 0.35f, 0.7f, 1});
    const Vec2 head[] = {b + Vec2(side * s * 0.05f, 0), b + Vec2(-side * s * 0.02f, -s * 0.05f), b + Vec2(-side * s * 0.02f, s * 0.05f)};
    c.Polygon(head, Color{0.2f, 0.35f, 0.7f, 1});
  }
}

void UiSprites::Broom(PixelCanvas& c) {
  RoundButton(c, Color{0.98f, 0.65f, 0.12f, 1});
  float s = float(c.width());
  c.Line(Vec2(s * 0.68f, s * 0.24f), Vec2(s * 0.45f, s * 0.6f), s * 0.06f, Color{0.55f, 0.32f, 0.15f, 1});
  const Vec2 head[] = {{s * 0.4f, s * 0.55f}, {s * 0.53f, s * 0.63f}, {s * 0.42f, s * 0.8f}, {s * 0.24f, s * 0.7f}};
  c.Polygon(head, Color{1.0f, 0.92f, 0.55f, 1});
  for (int i = 0; i < 3; ++i) {
    // t takes 0.3, 0.5 and 0.7, spacing three parallel bristles along a slanted line.
    float t = 0.3f + 0.2f * float(i);
    Vec2 a = Vec2(s * 0.47f, s * 0.59f) + t * Vec2(-s * 0.13f, s * 0.08f);
    c.Line(a, a + Vec2(-s * 0.06f, s * 0.12f), s * 0.015f, Color{0.8f, 0.6f, 0.2f, 1});
  }
}

void UiSprites::Arrow(PixelCanvas& c) {
  float s = float(c.width());
  const Vec2 arrow[] = {{s * 0.14f, s * 0.38f}, {s * 0.54f, s * 0.38f}, {s * 0.54f, s * 0.2f}, {s * 0.9f, s * 0.5f},
                        {s * 0.54f, s * 0.8f},  {s * 0.54f, s * 0.62f}, {s * 0.14f, s * 0.62f}};
  std::vector<Vec2> outline(std::begin(arrow), std::end(arrow));
  // Taking 6 from the distance grows the arrow by 6 pixels on every side. The yellow arrow drawn
  // next covers the middle and leaves an ink outline. The tip, at 115 of 128 pixels, still has
  // room for it.
  c.Draw(Vec4(0, 0, s, s), [outline](Vec2 p) { return PixelCanvas::PolygonDistance(p, outline) - 6.0f; }, kInk);
  c.Polygon(arrow, Color{1.0f, 0.86f, 0.2f, 1});
}

void UiSprites::Crewmate(PixelCanvas& c) {
  float s = float(c.width());
  // These four white shapes overlap and merge into one silhouette; the blue one comes last so that
  // it stays visible on top.
  c.RoundedRect(Vec2(s * 0.18f, s * 0.36f), Vec2(s * 0.32f, s * 0.72f), s * 0.05f, kWhite);
  c.RoundedRect(Vec2(s * 0.28f, s * 0.12f), Vec2(s * 0.76f, s * 0.8f), s * 0.22f, kWhite);
  c.RoundedRect(Vec2(s * 0.3f, s * 0.62f), Vec2(s * 0.46f, s * 0.9f), s * 0.06f, kWhite);
  c.RoundedRect(Vec2(s * 0.58f, s * 0.62f), Vec2(s * 0.74f, s * 0.9f), s * 0.06f, kWhite);
  c.RoundedRect(Vec2(s * 0.48f, s * 0.24f), Vec2(s * 0.84f, s * 0.44f), s * 0.1f, Color{0.45f, 0.75f, 0.9f, 1});
}

void UiSprites::Scare(PixelCanvas& c) {
  float s = float(c.width());
  // Radii of 61 and 55 on a 128-pixel canvas leave an ink rim 6 pixels wide.
  c.Circle(Vec2(s / 2), s / 2 - 3, kInk);
  c.Circle(Vec2(s / 2), s / 2 - 9, Color{1.0f, 0.25f, 0.2f, 1});
  c.RoundedRect(Vec2(s * 0.43f, s * 0.18f), Vec2(s * 0.57f, s * 0.6f), s * 0.06f, kWhite);
  c.Circle(Vec2(s * 0.5f, s * 0.75f), s * 0.08f, kWhite);
}

void UiSprites::Coin(PixelCanvas& c) {
  float s = float(c.width());
  Vec2 center(s / 2);
  // The dark disc sits 3 pixels lower and is 1 pixel larger than the gold one, so it shows as a
  // thicker edge at the bottom: rows 123 to 127 on a 128-pixel canvas.
  c.Circle(center + Vec2(0, 3), s / 2 - 4, kGoldDark);
  c.Circle(center, s / 2 - 5, kGold);
  c.Ring(center, s * 0.34f, s * 0.04f, kGoldDark);
  std::vector<Vec2> star = PixelCanvas::Star(center, s * 0.22f, s * 0.1f, 5);
  c.Polygon(star, Color{1.0f, 0.95f, 0.6f, 1});
  c.Circle(center - Vec2(s * 0.18f, s * 0.2f), s * 0.06f, Color{1, 1, 1, 0.6f});
}

void UiSprites::Shop(PixelCanvas& c) {
  RoundButton(c, Color{0.62f, 0.35f, 0.95f, 1});
  float s = float(c.width());
  // The outline is symmetric about x = 0.5, so moving a point means moving its partner too: 0.36
  // pairs with 0.64, 0.23 with 0.77.
  const Vec2 shirt[] = {{s * 0.36f, s * 0.28f}, {s * 0.44f, s * 0.26f}, {s * 0.5f, s * 0.32f}, {s * 0.56f, s * 0.26f},
                        {s * 0.64f, s * 0.28f}, {s * 0.77f, s * 0.4f},  {s * 0.7f, s * 0.48f}, {s * 0.65f, s * 0.44f},
                        {s * 0.65f, s * 0.74f}, {s * 0.35f, s * 0.74f}, {s * 0.35f, s * 0.44f}, {s * 0.3f, s * 0.48f},
                        {s * 0.23f, s * 0.4f}};
  c.Polygon(shirt, kWhite);
  std::vector<Vec2> star = PixelCanvas::Star(Vec2(s * 0.5f, s * 0.55f), s * 0.09f, s * 0.04f, 5);
  c.Polygon(star, kGold);
}

void UiSprites::Speaker(PixelCanvas& c, Vec2 center, float size) {
  // The box ends at -0.2 of the size and the cone begins at -0.25, an overlap that leaves no gap
  // between them.
  c.RoundedRect(center + Vec2(-size * 0.5f, -size * 0.2f), center + Vec2(-size * 0.2f, size * 0.2f), 3, kWhite);
  const Vec2 cone[] = {center + Vec2(-size * 0.25f, -size * 0.2f), center + Vec2(size * 0.1f, -size * 0.48f),
                       center + Vec2(size * 0.1f, size * 0.48f), center + Vec2(-size * 0.25f, size * 0.2f)};
  c.Polygon(cone, kWhite);
}

void UiSprites::SoundOn(PixelCanvas& c) {
  RoundButton(c, Color{0.2f, 0.7f, 0.9f, 1});
  float s = float(c.width());
  Vec2 center(s * 0.46f, s * 0.5f);
  Speaker(c, center, s * 0.42f);
  for (float r : {0.14f, 0.24f}) {
    Vec2 o = center + Vec2(s * 0.06f, 0);
    c.Draw(Vec4(0, 0, s, s),
           [=](Vec2 p) {
             Vec2 d = p - o;
             // The absolute value turns a circle into a band 0.044s thick, centred on radius s *
             // r.
             float ring = std::abs(glm::length(d) - s * r) - s * 0.022f;
             // Keeps only the part to the right, up to about 59 degrees above and below the
             // horizontal. Elsewhere the large distance counts as far outside, so a point straight
             // above o, where d.x is 0, is not painted.
             return d.x > std::abs(d.y) * 0.6f ? ring : 1e3f;
           },
           kWhite);
  }
}

void UiSprites::SoundOff(PixelCanvas& c) {
  RoundButton(c, Color{0.55f, 0.58f, 0.64f, 1});
  float s = float(c.width());
  // Further left than in SoundOn: the cone ends near 0.46s, clear of the cross that starts at
  // 0.58s.
  Speaker(c, Vec2(s * 0.42f, s * 0.5f), s * 0.42f);
  c.Line(Vec2(s * 0.58f, s * 0.4f), Vec2(s * 0.76f, s * 0.6f), s * 0.05f, Color{1.0f, 0.3f, 0.3f, 1});
  c.Line(Vec2(s * 0.76f, s * 0.4f), Vec2(s * 0.58f, s * 0.6f), s * 0.05f, Color{1.0f, 0.3f, 0.3f, 1});
}

void UiSprites::Video(PixelCanvas& c) {
  float s = float(c.width());
  c.RoundedRect(Vec2(s * 0.08f, s * 0.26f), Vec2(s * 0.66f, s * 0.74f), s * 0.08f, kWhite);
  const Vec2 lens[] = {{s * 0.66f, s * 0.44f}, {s * 0.92f, s * 0.28f}, {s * 0.92f, s * 0.72f}, {s * 0.66f, s * 0.56f}};
  c.Polygon(lens, kWhite);
}

void UiSprites::JoystickBack(PixelCanvas& c) {
  float s = float(c.width());
  Vec2 center(s / 2);
  c.Circle(center, s / 2 - 2, Color{1, 1, 1, 0.22f});
  c.Ring(center, s / 2 - 6, 6, Color{1, 1, 1, 0.85f});
}

void UiSprites::JoystickKnob(PixelCanvas& c) {
  float s = float(c.width());
  Vec2 center(s / 2);
  // The shadow's radius is 2 pixels larger than the knob's and it sits 3 lower, ending at row 127
  // of 128.
  c.Circle(center + Vec2(0, 3), s / 2 - 4, kShadow);
  c.DrawWith(Vec4(0, 0, s, s), [=](Vec2 p) { return glm::length(p - center) - (s / 2 - 6); },
             Vertical(kWhite, Color{0.82f, 0.84f, 0.9f, 1}, 6, s - 6));
}

// One pixel short of the half width, so the disc stays clear of the canvas edge.
void UiSprites::Circle(PixelCanvas& c) { c.Circle(Vec2(float(c.width()) / 2), float(c.width()) / 2 - 1, kWhite); }

void UiSprites::StarEmpty(PixelCanvas& c) {
  float s = float(c.width());
  // StarFull uses the same centre and radii for its outer star, so the two can replace each other
  // without the outline shifting. Change them together.
  std::vector<Vec2> star = PixelCanvas::Star(Vec2(s / 2, s * 0.53f), s * 0.47f, s * 0.21f, 5);
  c.Polygon(star, Color{0.35f, 0.38f, 0.48f, 1});
  std::vector<Vec2> inner = PixelCanvas::Star(Vec2(s / 2, s * 0.53f), s * 0.36f, s * 0.16f, 5);
  c.Polygon(inner, Color{0.72f, 0.75f, 0.85f, 1});
}

void UiSprites::StarFull(PixelCanvas& c) {
  float s = float(c.width());
  std::vector<Vec2> star = PixelCanvas::Star(Vec2(s / 2, s * 0.53f), s * 0.47f, s * 0.21f, 5);
  c.Polygon(star, kGoldDark);
  std::vector<Vec2> inner = PixelCanvas::Star(Vec2(s / 2, s * 0.53f), s * 0.39f, s * 0.17f, 5);
  c.Polygon(inner, kGold);
  c.Circle(Vec2(s * 0.4f, s * 0.42f), s * 0.06f, Color{1, 1, 1, 0.6f});
}

void UiSprites::Confetti(PixelCanvas& c) {
  // The fixed seed makes the picture come out the same on each run.
  std::mt19937 random(17);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const Color colors[] = {{1.0f, 0.3f, 0.35f, 1}, {1.0f, 0.85f, 0.2f, 1}, {0.3f, 0.8f, 1.0f, 1},
                          {0.45f, 0.9f, 0.35f, 1}, {0.85f, 0.4f, 1.0f, 1}, {1.0f, 0.55f, 0.2f, 1}};
  float s = float(c.width());
  for (int i = 0; i < 70; ++i) {
    Vec2 p(unit(random) * s, unit(random) * s * 0.9f);
    // Half a turn is enough for every direction, because the strip extends both ways from its
    // middle. A len of 5 to 10 gives strips 10 to 20 pixels long.
    float a = unit(random) * kPi, len = 5 + 5 * unit(random);
    Vec2 d(std::cos(a) * len, std::sin(a) * len);
    // The 6 must match the number of colours above.
    c.Line(p - d, p + d, 4.5f, colors[i % 6]);
  }
}

void UiSprites::LightRays(PixelCanvas& c) {
  float s = float(c.width());
  Vec2 center(s / 2);
  c.DrawWith(Vec4(0, 0, s, s), [=](Vec2 p) { return glm::length(p - center) - s / 2; },
         [=](Vec2 p) {
           Vec2 d = p - center;
           float angle = std::atan2(d.y, d.x);
           // Gives twelve rays. The factor has to be a whole number, or a seam would show on the
           // left, where atan2 jumps from pi to -pi.
           float ray = 0.5f + 0.5f * std::cos(angle * 12);
           // Fade reaches 0 at the disc's edge, so the rays end without a hard rim; glow covers
           // only the inner 0.22s, which is 56 of 256 pixels.
           float fade = std::max(0.0f, 1.0f - glm::length(d) / (s / 2));
           float glow = std::max(0.0f, 1.0f - glm::length(d) / (s * 0.22f));
           // Squaring narrows the rays. At the centre the sum can reach 0.75 + 0.8 = 1.55, hence
           // the cap at 1.
           return Color{1.0f, 0.95f, 0.65f, std::min(1.0f, (ray * ray * 0.75f) * fade + glow * 0.8f)};
         });
}

void UiSprites::RateMe(PixelCanvas& c) {
  float w = float(c.width()), h = float(c.height());
  c.RoundedRect(Vec2(20, 10), Vec2(w - 20, h - 10), (h - 20) / 2, Color{1.0f, 0.75f, 0.2f, 1});
  for (int i = 0; i < 5; ++i) {
    // The centres run from 0.22 to 0.78 of the width in steps of 0.14, which puts the third star
    // in the middle.
    std::vector<Vec2> star = PixelCanvas::Star(Vec2(w * (0.22f + 0.14f * float(i)), h / 2), h * 0.3f, h * 0.13f, 5);
    c.Polygon(star, kWhite);
  }
}

void UiSprites::ThankYou(PixelCanvas& c) {
  float w = float(c.width()), h = float(c.height());
  c.RoundedRect(Vec2(20, 10), Vec2(w - 20, h - 10), (h - 20) / 2, Color{0.3f, 0.8f, 0.4f, 1});
  Vec2 heart(w * 0.5f, h * 0.52f);
  float r = h * 0.16f;
  // Two circles and a triangle pointing down overlap in one colour to form the heart.
  c.Circle(heart + Vec2(-r * 0.9f, -r * 0.4f), r, Color{1.0f, 0.35f, 0.45f, 1});
  c.Circle(heart + Vec2(r * 0.9f, -r * 0.4f), r, Color{1.0f, 0.35f, 0.45f, 1});
  const Vec2 tip[] = {heart + Vec2(-r * 1.85f, -r * 0.2f), heart + Vec2(r * 1.85f, -r * 0.2f), heart + Vec2(0, r * 1.9f)};
  c.Polygon(tip, Color{1.0f, 0.35f, 0.45f, 1});
  // Each tick is two strokes sharing an end point; the second tick is the first moved right by
  // 0.42w.
  c.Line(Vec2(w * 0.22f, h * 0.52f), Vec2(w * 0.27f, h * 0.66f), 9, kWhite);
  c.Line(Vec2(w * 0.27f, h * 0.66f), Vec2(w * 0.36f, h * 0.34f), 9, kWhite);
  c.Line(Vec2(w * 0.64f, h * 0.52f), Vec2(w * 0.69f, h * 0.66f), 9, kWhite);
  c.Line(Vec2(w * 0.69f, h * 0.66f), Vec2(w * 0.78f, h * 0.34f), 9, kWhite);
}

}  // namespace ch
