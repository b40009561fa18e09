/*
 * Fills the label once at Start from LevelManager, so a later change of the level does not reach
 * the text.
 */
#include "ui/LblLevel.h"

#include "platform/strings.h"

#include "level/LevelManager.h"

namespace ch {

CH_REGISTER_COMPONENT(LblLevel);

std::string LblLevel::LevelText(int level) { return Strings::Format("level_label", std::to_string(level)); }

void LblLevel::ReadFields(FieldReader& fields) { fields("lblLevel", lblLevel); }

void LblLevel::Start() { lblLevel->text = LevelText(LevelManager::Instance->level); }

}  // namespace ch
