#pragma once
// The UI's pictures, packed into one atlas texture and kept in the asset store as sprites by
// the names the scenes use: "white", bars ("bar_back", "bar_fill", "ui_bar_back"), buttons
// ("button_green", "button_video", "ui_button", "ui_back"), panels ("panel", "ui_tile",
// "speech_bubble"), round world buttons ("icon_kill", "icon_vent", "icon_door", "icon_broom"),
// small icons ("icon_arrow" pointing right, "icon_crewmate", "icon_scare", "icon_coin",
// "ui_coin", "icon_shop", "icon_sound_on", "icon_sound_off", "ui_video"), the joystick
// ("joystick_back", a soft ring, and "joystick_knob"), "circle" (a plain white disc), stars
// ("star_empty", "star_full"), and full pictures ("confetti", "light_rays", "rate_me",
// "thank_you"). Bars, buttons and panels stretch by nine-slicing: their corners keep their shape.
#include <string>
#include <vector>

#include "content/PixelCanvas.h"
#include "platform/rendering.h"

namespace ch {

// The painted atlas before it joins the asset store.
struct UiSheet {
  struct Placement {
    std::string name;
    Vec4 uv;
    float border;  // 0: not sliced
    Vec2 size;
  };
  PixelCanvas pixels{0, 0};
  std::vector<Placement> placements;
};

class UiSprites {
 public:
  static constexpr int kAtlasWidth = 1024;
  static constexpr int kAtlasHeight = 1088;

  // Paints the atlas; touches no shared state, so it may run on a worker thread.
  static UiSheet Paint();
  // Adds the atlas texture and its sprites to the asset store.
  static void Register(const UiSheet& sheet);

 private:
  using Painter = void (*)(PixelCanvas&);
  struct Entry {
    const char* name;
    int width, height;
    float border;
    Painter paint;
  };
  static void Place(const Entry& entry, UiSheet& sheet, Vec2& cursor, float& rowHeight);

  static void White(PixelCanvas& c);
  static void BarBack(PixelCanvas& c);
  static void BarFill(PixelCanvas& c);
  static void HeaderBack(PixelCanvas& c);
  static void GreenButton(PixelCanvas& c);
  static void VideoButton(PixelCanvas& c);
  static void PlainButton(PixelCanvas& c);
  static void Panel(PixelCanvas& c);
  static void Tile(PixelCanvas& c);
  static void SpeechBubble(PixelCanvas& c);
  static void Kill(PixelCanvas& c);
  static void Vent(PixelCanvas& c);
  static void Door(PixelCanvas& c);
  static void Broom(PixelCanvas& c);
  static void Arrow(PixelCanvas& c);
  static void Crewmate(PixelCanvas& c);
  static void Scare(PixelCanvas& c);
  static void Coin(PixelCanvas& c);
  static void Shop(PixelCanvas& c);
  static void SoundOn(PixelCanvas& c);
  static void SoundOff(PixelCanvas& c);
  static void Video(PixelCanvas& c);
  static void JoystickBack(PixelCanvas& c);
  static void JoystickKnob(PixelCanvas& c);
  static void Circle(PixelCanvas& c);
  static void StarEmpty(PixelCanvas& c);
  static void StarFull(PixelCanvas& c);
  static void Confetti(PixelCanvas& c);
  static void LightRays(PixelCanvas& c);
  static void RateMe(PixelCanvas& c);
  static void ThankYou(PixelCanvas& c);
  // A round world button: a glossy disc of `color` with a dark rim.
  static void RoundButton(PixelCanvas& c, Color color);
  static void Speaker(PixelCanvas& c, Vec2 center, float size);
};

}  // namespace ch
