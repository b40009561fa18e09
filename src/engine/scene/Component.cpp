/*
 * Switches components on and off, passes delayed calls and sequences to the Runtime, and calls
 * registered methods by name from tables kept apart by argument type.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Runtime.h"

namespace ch {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  NoteActivityChange();
  // Under an inactive object only the flag changes; the hooks run when RefreshActivation later
  // finds the object active.
  if (!owner_->activeInHierarchy()) return;
  if (enabled) {
    Runtime::Get().Awaken(this);
  } else if (enabledCalled_) {
    // Cleared before the hook, so that enabling the component again from inside OnDisable does
    // reach OnEnable.
    enabledCalled_ = false;
    OnDisable();
  }
}

void Component::Invoke(std::string_view method, float delay) { Runtime::Get().ScheduleInvoke(this, method, delay); }

void Component::CancelInvoke() { Runtime::Get().CancelInvokes(this); }

void Component::StartSequence(Sequence sequence) { Runtime::Get().StartSequence(this, std::move(sequence)); }

namespace {
template <class Table, class... Args>
bool CallIn(Table& table, std::string_view name, Args... args) {
  for (auto& [registered, fn] : table)
    if (registered == name) {
      // The first entry of that name wins, and returning at once means the loop never resumes over
      // a table the handler may have changed. An unknown name gives false.
      fn(args...);
      return true;
    }
  return false;
}
}  // namespace

bool Component::Call(std::string_view method) { return CallIn(invokables_, method); }
bool Component::Call(std::string_view method, int argument) { return CallIn(intHandlers_, method, argument); }
bool Component::Call(std::string_view method, bool argument) { return CallIn(boolHandlers_, method, argument); }

}  // namespace ch
