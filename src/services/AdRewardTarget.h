#pragma once
#include "platform/scene.h"

namespace ch {

// A component that asked for a rewarded video and is paid when it has been watched (a shop
// tile). The ad manager holds the one waiting for its video without knowing the shop.
class AdRewardTarget : public Component {
 public:
  // A video this component asked for has paid out.
  virtual void OnWatchAdsDone() = 0;
};

}  // namespace ch
