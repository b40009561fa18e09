#pragma once
// Animation parameters as game code sees them: named float, bool and trigger parameters on an
// animator. The content's controller (named by the animator) reads them each frame to drive the
// procedural motion; game code only sets them. Every change is also kept in a short history, so
// tests can assert on what a component asked the animation to do.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace ch {

enum class AnimatorChange : uint8_t { SetFloat, SetBool, SetTrigger, ResetTrigger };

// One entry of an animator's history. Bools record 0 or 1, SetTrigger 1, ResetTrigger 0.
struct AnimatorRecord {
  AnimatorChange change = AnimatorChange::SetFloat;
  std::string name;
  float value = 0;
  bool operator==(const AnimatorRecord&) const = default;
};

// Scene component. Fields:
//   "controller"  string, required: the motion controller of the content that reads this
//                 animator's parameters ("crewmate_body", "door", "vent_lid", ...).
// A parameter comes into being with its first set and keeps that kind; setting it as another
// kind is reported once and ignored. An animator holds up to kParameterCapacity parameters in
// place, so a first set during play allocates nothing; one more is reported and ignored. Reading a parameter never set gives 0 / false.
class Animator : public Component {
 public:
  // The history keeps the latest entries only; a long run overwrites the oldest.
  static constexpr std::size_t kHistoryCapacity = 64;
  static constexpr std::size_t kParameterCapacity = 16;
  using TriggerListener = std::function<void(const std::string& trigger)>;

  std::string controller;

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Fires a trigger: it stays set until the controller consumes it or it is reset, and every
  // listener hears of it at once.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  // For controllers: true once per firing, clearing the trigger.
  bool ConsumeTrigger(std::string_view name);

  // Runs `listener` with the trigger's name whenever one fires. With an `owner`, the listener is
  // dropped once the owner's object is destroyed, so it never calls into a dead component.
  void AddTriggerListener(TriggerListener listener, Component* owner = nullptr);

  // The recorded changes, oldest first (at most kHistoryCapacity of them).
  std::vector<AnimatorRecord> history() const;
  // How many changes were recorded since the last clear, including overwritten ones.
  std::size_t historyCount() const { return historyCount_; }
  void ClearHistory() { historyCount_ = 0; }

  void ReadFields(FieldReader& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  // The animators of active objects that are enabled, for the controllers that read them.
  static const std::vector<Animator*>& enabledAnimators();

 private:
  enum class Kind : uint8_t { Float, Bool, Trigger };
  struct Parameter {
    std::string name;
    Kind kind;
    float value = 0;
    bool kindMismatchReported = false;
  };
  struct Entry {
    AnimatorChange change;
    uint16_t parameter;
    float value;
  };
  struct Listener {
    TriggerListener call;
    Ref<Component> owner;
    bool owned;
  };

  static constexpr std::size_t kNone = ~std::size_t{0};

  const Parameter* Find(std::string_view name, Kind kind) const;
  std::size_t Obtain(std::string_view name, Kind kind);
  void Set(std::string_view name, Kind kind, AnimatorChange change, float value);
  void Record(AnimatorChange change, std::size_t parameter, float value);
  void Notify(const std::string& trigger);

  std::span<const Parameter> parameters() const { return {parameters_.data(), parameterCount_}; }

  // In place, so that names stay put while a listener adds more.
  std::array<Parameter, kParameterCapacity> parameters_{};
  std::size_t parameterCount_ = 0;
  bool overflowReported_ = false;
  // Held by pointer so that listeners stay put while a listener adds more.
  std::array<Entry, kHistoryCapacity> history_{};
  std::size_t historyCount_ = 0;
  std::vector<std::unique_ptr<Listener>> listeners_;
};

}  // namespace ch
