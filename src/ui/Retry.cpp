/*
 * A press loads the scene named after GameManager's currentLevel, "Level_7" for level 7.
 */
#include "ui/Retry.h"

#include <string>

#include "progress/GameManager.h"

namespace ch {

CH_REGISTER_COMPONENT(Retry);

Retry::Retry() { RegisterInvoke("OnClick", &Retry::OnClick); }

void Retry::OnClick() { Runtime::Get().LoadScene("Level_" + std::to_string(GameManager::Instance->currentLevel)); }

}  // namespace ch
