#include "ui/CurrentMoney.h"

#include <string>

#include "progress/GameManager.h"

namespace ch {

CH_REGISTER_COMPONENT(CurrentMoney);

void CurrentMoney::ReadFields(FieldReader& fields) { fields("txtCurrentMoney", txtCurrentMoney); }

// Until the first second is over the label keeps the text the scene gave it.
void CurrentMoney::Update() {
  timeSinceLastCalled += Time::deltaTime();
  if (timeSinceLastCalled <= delay) return;
  txtCurrentMoney->text = std::to_string(GameManager::Instance->currentMoney);
  timeSinceLastCalled = 0;
}

}  // namespace ch
