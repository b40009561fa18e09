/*
 * Loads the interactable flag and handles the scene's event bindings for widgets such as Button
 * and Toggle. Those check their bindings in Start and run them on a click or change; on both paths
 * a binding with no registered handler is logged and loses its target.
 */
#include "platform/ui.h"

namespace ch {

void Selectable::ReadFields(FieldReader& fields) { fields.Optional("interactable", interactable); }

// Only an awake target has registered what it registers in Awake; the others are checked when
// their handler first runs.
void Selectable::CheckBindings(std::vector<UiBinding>& bindings, std::string_view field, bool passesState) const {
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    UiBinding& b = bindings[i];
    const Component* t = b.target.get();
    if (!t || !t->isActiveAndEnabled() || b.Registered(passesState)) continue;
    ReportMissing(b, field, i, passesState);
    // Cleared only after the report, which still needs the binding as the scene gave it; from now
    // on this check skips it.
    b.target = nullptr;
  }
}

void Selectable::RunBindings(std::vector<UiBinding>& bindings, std::string_view field, bool passesState, bool state) {
  // The size is read again each round, so a binding appended by a handler runs in the same pass.
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    if (bindings[i].Run(passesState, state)) continue;
    ReportMissing(bindings[i], field, i, passesState);
    bindings[i].target = nullptr;
  }
}

void Selectable::ReportMissing(const UiBinding& binding, std::string_view field, std::size_t index,
                               bool passesState) const {
  Log::Error("scene '", Runtime::Get().sceneName(), "': object '", UiBinding::ObjectPath(gameObject()), "' ",
             typeName(), " field '", field, "[", index, "]' names ", binding.Describe(passesState),
             ", which that component does not register (RegisterInvoke/RegisterHandler in its constructor or "
             "Awake); the handler is dropped");
}

}  // namespace ch
