/*
 * Start and the tabs go through Show, which switches the panels, recolours the tabs and records
 * the index in shown; Page then reads shown to find the grid to turn.
 */
#include "ui/PanelSwitch.h"

#include "ui/GridLayout.h"

namespace ch {

CH_REGISTER_COMPONENT(PanelSwitch);

PanelSwitch::PanelSwitch() {
  RegisterHandler("Show", &PanelSwitch::Show);
  RegisterHandler("Page", &PanelSwitch::Page);
}

void PanelSwitch::Page(int delta) {
  if (shown < 0 || shown >= static_cast<int>(panels.size()) || !panels[shown]) return;
  // A panel without a GridLayout ignores the page buttons.
  if (auto* grid = panels[shown]->GetComponent<GridLayout>()) grid->Page(delta);
}

void PanelSwitch::ReadFields(FieldReader& fields) {
  fields("panels", panels);
  fields.Optional("shown", shown);
  fields.Optional("tabs", tabs);
  if (!tabs.empty() && tabs.size() != panels.size()) fields.Reject("needs one tab per panel");
  fields.Optional("tabColor", tabColor);
  fields.Optional("selectedTabColor", selectedTabColor);
  // Checked against panels, so that list must be read first; an empty one rejects even the default
  // 0.
  if (shown < 0 || shown >= static_cast<int>(panels.size())) fields.Reject("must be the index of one of the panels");
}

void PanelSwitch::Start() { Show(shown); }

void PanelSwitch::Show(int index) {
  if (index < 0 || index >= static_cast<int>(panels.size())) {
    Log::Error("PanelSwitch on '", gameObject().name, "': there is no panel ", index);
    return;
  }
  // Reached only with a valid index, so a bad one leaves the current panel and shown as they were.
  shown = index;
  for (std::size_t i = 0; i < panels.size(); ++i)
    if (panels[i]) panels[i]->SetActive(static_cast<int>(i) == index);
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i]) tabs[i]->color = static_cast<int>(i) == index ? selectedTabColor : tabColor;
}

}  // namespace ch
