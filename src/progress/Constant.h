#pragma once
// Strings and numbers that scenes, animation controllers and code must agree on.

namespace ch {

class Constant {
 public:
  // Preference keys of the player's progress; stored data is found again only under these.
  static constexpr const char* KEY_MONEY = "Money";
  static constexpr const char* KEY_BONUS = "Bonus";
  static constexpr const char* KEY_LEVEL = "Level";
  static constexpr const char* KEY_HAT = "Hat";
  static constexpr const char* KEY_SKIN = "Skin";
  static constexpr const char* KEY_PET = "Pet";
  static constexpr const char* KEY_CURRENT_ITEM_BONUS = "CurrentItemBonus";
  static constexpr const char* KEY_CURRENT__TYPE_ITEM_BONUS = "CurrentTypeBonus";
  static constexpr const char* KEY_SAVE_HAT = "ListHats";
  static constexpr const char* KEY_SAVE_SKIN = "ListSkins";
  static constexpr const char* KEY_SAVE_PET = "ListPets";
  // The sound setting (1 = on) and the mark that the player has rated the game; written by the
  // menus, read by the levels.
  static constexpr const char* KEY_MUTE = "Mute";
  static constexpr const char* KEY_RATED = "Rated";
  // Ours: 1 once the onboarding hand has shown a new player the joystick and the knife.
  static constexpr const char* KEY_ONBOARDED = "Onboarded";

  // Object tags.
  static constexpr const char* TAG_CREWMATE = "Crewmate";
  static constexpr const char* TAG_VENT = "Vent";
  static constexpr const char* TAG_BUTTON_DOOR = "ButtonDoor";
  static constexpr const char* TAG_BODY = "Body";
  static constexpr const char* TAG_BUTTON_VENT = "ButtonVent";
  static constexpr const char* TAG_BUTTON_KILL = "ButtonKill";
  static constexpr const char* TAG_BUTTON_BROOM = "ButtonBroom";

  // Animation parameter names.
  static constexpr const char* ANIM_VENT_DOWN = "VentDown";
  static constexpr const char* ANIM_VENT_UP = "VentUp";
  static constexpr const char* ANIM_ATTACK = "Attack";
  static constexpr const char* ANIM_OPEN_DOOR = "Open";
  static constexpr const char* ANIM_CLOSE_DOOR = "Close";
  static constexpr const char* ANIM_BROOM = "Broom";
  static constexpr const char* ANIM_SPEED = "Speed";
  static constexpr const char* ANIM_SUPRIE = "Surprise";

  // The last level; level scenes run from "Level_1" to "Level_40".
  static constexpr int MAX_LEVEL = 40;
  // The largest amounts the screens show: money and prices, the bonus bar in percent, and videos
  // watched or still to watch for one item.
  static constexpr int MAX_MONEY = 999999999;
  static constexpr int MAX_BONUS = 100;
  static constexpr int MAX_VIDEOS = 9999;
  // The rating popup is offered after winning a level whose number is a multiple of this.
  static constexpr int NUM_SHOW_RATE = 8;
};

}  // namespace ch
