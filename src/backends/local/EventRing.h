#pragma once
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace ch {

// Analytics events waiting for the file, oldest first, in slots made at start: handing one over
// copies its texts into room already there, so logging an event during play allocates nothing
// (a text longer than the room grows its slot once). Not synchronised: its owner locks.
class EventRing {
 public:
  struct Event {
    std::chrono::system_clock::time_point when;
    std::string name;
    std::string parameter;
    std::string value;
  };

  explicit EventRing(std::size_t capacity);

  // False, keeping nothing, when every slot is taken.
  bool Push(std::chrono::system_clock::time_point when, const std::string& name, const std::string& parameter,
            const std::string& value);
  // Swaps the oldest event into `out`, whose buffers take its slot; false when there is none.
  bool PopInto(Event& out);
  void Clear() { count_ = 0; }
  bool empty() const { return count_ == 0; }

  // Room for each text of a slot (and of an event to pop into) before it grows.
  static Event Blank();

 private:
  std::vector<Event> slots_;
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};

}  // namespace ch
