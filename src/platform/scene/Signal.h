#pragma once
#include <cassert>
#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/Ref.h"

namespace ch {

class Component;

// Something a game folder tells the folders above it without knowing them (the bonus bar filled,
// the level was won). Each listener belongs to a component: once that component's object is
// gone it is skipped, and dropped at the next Listen.
template <class... Args>
class Signal {
 public:
  void Listen(Component* owner, std::function<void(Args...)> listener) {
    assert(!raising_ && "listen outside a listener: the list must not grow while it is being raised");
    std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
    listeners_.push_back({owner, std::move(listener)});
  }

  // Calls every live listener, in the order they listened; false when none heard it.
  bool Raise(Args... args) {
    raising_ = true;
    bool heard = false;
    for (Listener& l : listeners_) {
      if (!l.owner) continue;
      l.call(args...);
      heard = true;
    }
    raising_ = false;
    return heard;
  }

 private:
  struct Listener {
    Ref<Component> owner;
    std::function<void(Args...)> call;
  };
  std::vector<Listener> listeners_;
  bool raising_ = false;
};

}  // namespace ch
