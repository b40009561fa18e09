/*
 * Passes a press on to the level's UIManager, then switches its own object off.
 */
#include "ui/StartGameButton.h"

#include "ui/UIManager.h"

namespace ch {

CH_REGISTER_COMPONENT(StartGameButton);

StartGameButton::StartGameButton() { RegisterInvoke("OnClick", &StartGameButton::OnClick); }

void StartGameButton::OnClick() {
  UIManager::Instance->StartGame();
  gameObject().SetActive(false);
}

}  // namespace ch
