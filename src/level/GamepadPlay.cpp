/*
 * Polls the controller each frame and answers by clicking world buttons: A clicks what Choice
 * returns, B the button of the vent that holds this player. Choice goes through the tags of kOrder
 * and turns to the next tag only when no active, armed button has the present one, so a distant
 * kill button beats a door button close by.
 */
#include "level/GamepadPlay.h"

#include <array>

#include "level/ScreenPlacement.h"
#include "level/Vent.h"
#include "progress/Constant.h"

namespace ch {

CH_REGISTER_COMPONENT(GamepadPlay);

namespace {
constexpr std::array<const char*, 4> kOrder{Constant::TAG_BUTTON_KILL, Constant::TAG_BUTTON_VENT,
                                            Constant::TAG_BUTTON_DOOR, Constant::TAG_BUTTON_BROOM};

// The thing a button acts on: its panel's owner where the panel is placed on the screen.
const Transform& OwnerOf(const WorldButton& button) {
  // Climbs from the button through its parents to the first panel with an owner; if there is none,
  // the button's own position counts.
  for (const Transform* t = &button.transform(); t; t = t->parent())
    if (const auto* panel = t->gameObject().GetComponent<ScreenPlacement>(); panel && panel->owner)
      return panel->owner->transform();
  return button.transform();
}
}  // namespace

void GamepadPlay::ReadFields(FieldReader& fields) { fields("player", player); }

void GamepadPlay::Update() {
  if (!player) return;
  if (Input::GamepadPressed(GamepadButton::A) && !UiEvents::AnsweredGamepad())
    if (WorldButton* button = Choice()) button->ClickKill();
  if (Input::GamepadPressed(GamepadButton::B)) LeaveVent();
}

float GamepadPlay::DistanceTo(const WorldButton& button) const {
  return Distance(OwnerOf(button).position(), player->transform().position());
}

WorldButton* GamepadPlay::Choice() const {
  const std::vector<WorldButton*> buttons = Runtime::Get().FindAll<WorldButton>();
  for (const char* tag : kOrder) {
    WorldButton* nearest = nullptr;
    // The strict comparison keeps the button found first when two are equally near.
    for (WorldButton* button : buttons)
      if (button->isActiveAndEnabled() && button->armed() && std::string_view(button->buttonTag()) == tag &&
          (!nearest || DistanceTo(*button) < DistanceTo(*nearest)))
        nearest = button;
    if (nearest) return nearest;
  }
  return nullptr;
}

void GamepadPlay::LeaveVent() const {
  if (!player->IsInVent()) return;
  for (Vent* vent : Runtime::Get().FindAll<Vent>())
    if (vent->player.get() == player.get() && vent->buttonVent) vent->buttonVent->ClickKill();
}

}  // namespace ch
