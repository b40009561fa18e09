/*
 * Keeps an object's named animation parameters, tells listeners when a trigger is set and logs
 * recent changes. The setters go through Set, which finds or makes the parameter, stores the
 * value, records it and, for a set trigger, notifies. The getters only look up and never create.
 * Enabled animators also stand in one shared list.
 */
#include "platform/animation.h"

#include <algorithm>

#include "platform/WithRoom.h"

namespace ch {

CH_REGISTER_COMPONENT(Animator);

namespace {
std::vector<Animator*>& Enabled() {
  // Room for a big level's worth, so that one switched on during play adds no memory.
  static std::vector<Animator*> animators = WithRoom<Animator*>(1024);
  return animators;
}

// Indexed by the numeric value of Kind, so this table and that enum must keep the same order.
const char* KindName(int kind) {
  static const char* const names[] = {"float", "bool", "trigger"};
  return names[kind];
}
}  // namespace

void Animator::ReadFields(FieldReader& fields) { fields("controller", controller); }

void Animator::OnEnable() { Enabled().push_back(this); }

void Animator::OnDisable() { std::erase(Enabled(), this); }

// Hands out the live list: enabling or disabling an animator while walking it changes it
// underfoot.
const std::vector<Animator*>& Animator::enabledAnimators() { return Enabled(); }

// A name belongs to one kind only, so the search ends at the first match. Asking with the wrong
// kind gives null without a log entry, and the getters then return 0 or false.
const Animator::Parameter* Animator::Find(std::string_view name, Kind kind) const {
  for (const Parameter& p : parameters())
    if (p.name == name) return p.kind == kind ? &p : nullptr;
  return nullptr;
}

// The index of the parameter of that name, made on first use; kNone when the name is taken by
// another kind.
std::size_t Animator::Obtain(std::string_view name, Kind kind) {
  for (std::size_t i = 0; i < parameterCount_; ++i) {
    Parameter& p = parameters_[i];
    if (p.name != name) continue;
    if (p.kind == kind) return i;
    // Reported once per parameter, so a setter called each frame does not flood the log.
    if (!p.kindMismatchReported) {
      p.kindMismatchReported = true;
      Log::Error("Animator on '", gameObject().name, "': parameter \"", name, "\" is a ", KindName(int(p.kind)),
                 ", not a ", KindName(int(kind)), "; the change is ignored");
    }
    return kNone;
  }
  // Only new names are turned away here; parameters that already exist keep working.
  if (parameterCount_ == kParameterCapacity) {
    if (!overflowReported_)
      Log::Error("Animator on '", gameObject().name, "': more than ", kParameterCapacity, " parameters; \"", name,
                 "\" is ignored");
    overflowReported_ = true;
    return kNone;
  }
  parameters_[parameterCount_] = Parameter{std::string(name), kind};
  return parameterCount_++;
}

void Animator::Set(std::string_view name, Kind kind, AnimatorChange change, float value) {
  std::size_t index = Obtain(name, kind);
  if (index == kNone) return;
  Parameter& p = parameters_[index];
  p.value = value;
  // Value and history are written before the listeners run, so a listener already sees the trigger
  // as set and can consume it.
  Record(change, index, value);
  if (change == AnimatorChange::SetTrigger) Notify(p.name);
}

void Animator::SetFloat(std::string_view name, float value) { Set(name, Kind::Float, AnimatorChange::SetFloat, value); }

void Animator::SetBool(std::string_view name, bool value) {
  Set(name, Kind::Bool, AnimatorChange::SetBool, value ? 1.0f : 0.0f);
}

void Animator::SetTrigger(std::string_view name) { Set(name, Kind::Trigger, AnimatorChange::SetTrigger, 1.0f); }

void Animator::ResetTrigger(std::string_view name) { Set(name, Kind::Trigger, AnimatorChange::ResetTrigger, 0.0f); }

float Animator::GetFloat(std::string_view name) const {
  const Parameter* p = Find(name, Kind::Float);
  return p ? p->value : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
  const Parameter* p = Find(name, Kind::Bool);
  return p && p->value != 0.0f;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const Parameter* p = Find(name, Kind::Trigger);
  return p && p->value != 0.0f;
}

// Reads and clears in one step, so one SetTrigger is consumed once. Unlike ResetTrigger, it leaves
// no history entry.
bool Animator::ConsumeTrigger(std::string_view name) {
  for (std::size_t i = 0; i < parameterCount_; ++i)
    if (Parameter& p = parameters_[i]; p.name == name && p.kind == Kind::Trigger && p.value != 0.0f) {
      p.value = 0.0f;
      return true;
    }
  return false;
}

void Animator::Record(AnimatorChange change, std::size_t parameter, float value) {
  // Stores the parameter's index, not its name; history() looks the name up later, so indices must
  // stay put.
  history_[historyCount_ % kHistoryCapacity] = Entry{change, static_cast<uint16_t>(parameter), value};
  ++historyCount_;
}

std::vector<AnimatorRecord> Animator::history() const {
  std::size_t kept = std::min(historyCount_, kHistoryCapacity);
  std::vector<AnimatorRecord> out;
  out.reserve(kept);
  // The count keeps growing while the slots wrap round. With a capacity of 4 and 6 changes, i runs
  // from 2 to 5 and reads slots 2, 3, 0, 1, oldest first.
  for (std::size_t i = historyCount_ - kept; i < historyCount_; ++i) {
    const Entry& e = history_[i % kHistoryCapacity];
    out.push_back(AnimatorRecord{e.change, parameters_[e.parameter].name, e.value});
  }
  return out;
}

void Animator::AddTriggerListener(TriggerListener listener, Component* owner) {
  // The flag tells a listener that never had an owner from one whose owner is gone; only the
  // latter is dropped.
  listeners_.push_back(std::make_unique<Listener>(Listener{std::move(listener), Ref<Component>(owner), owner != nullptr}));
}

void Animator::Notify(const std::string& trigger) {
  // By index: a listener may add another listener while we walk the list.
  for (std::size_t i = 0; i < listeners_.size(); ++i) {
    // Each listener has its own allocation, so this reference survives the list growing during the
    // call. One added meanwhile is called for this trigger too.
    Listener& l = *listeners_[i];
    if (!l.owned || l.owner) l.call(trigger);
  }
  std::erase_if(listeners_, [](const auto& l) { return l->owned && !l->owner; });
}

}  // namespace ch
