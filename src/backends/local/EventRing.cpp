/*
 * A fixed circle of slots where Push copies into the slot after the newest event and PopInto swaps
 * out the oldest, so text buffers circulate instead of being freed.
 */
#include "backends/local/EventRing.h"

#include <utility>

namespace ch {

namespace {
constexpr std::size_t kTextRoom = 32;
}  // namespace

EventRing::Event EventRing::Blank() {
  Event event;
  for (std::string* text : {&event.name, &event.parameter, &event.value}) text->reserve(kTextRoom);
  return event;
}

EventRing::EventRing(std::size_t capacity) {
  slots_.reserve(capacity);
  for (std::size_t i = 0; i < capacity; ++i) slots_.push_back(Blank());
}

bool EventRing::Push(std::chrono::system_clock::time_point when, const std::string& name, const std::string& parameter,
                     const std::string& value) {
  // This test also keeps the modulo below from dividing by zero when the capacity is 0.
  if (count_ == slots_.size()) return false;
  // Wraps past the end: with 256 slots, first_ 250 and count_ 10, the event lands in slot 4.
  Event& slot = slots_[(first_ + count_) % slots_.size()];
  slot.when = when;
  slot.name.assign(name);
  slot.parameter.assign(parameter);
  slot.value.assign(value);
  ++count_;
  return true;
}

bool EventRing::PopInto(Event& out) {
  if (count_ == 0) return false;
  Event& slot = slots_[first_];
  out.when = slot.when;
  std::swap(out.name, slot.name);
  std::swap(out.parameter, slot.parameter);
  std::swap(out.value, slot.value);
  first_ = (first_ + 1) % slots_.size();
  --count_;
  return true;
}

}  // namespace ch
