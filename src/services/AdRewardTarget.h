#pragma once
#include <memory>

#include "platform/scene.h"
#include "progress/ItemData.h"
#include "progress/TypeItem.h"

namespace ch {

// A component that asked for a rewarded video and is paid when it has been watched (a shop
// tile). The ad manager holds the one waiting for its video without knowing the shop.
class AdRewardTarget : public Component {
 public:
  // A video this component asked for has paid out.
  virtual void OnWatchAdsDone() = 0;
  // The item record the video is for, credited even when this component has gone meanwhile.
  virtual std::shared_ptr<ItemData> RewardRecord() const = 0;
  virtual TypeItem RewardKind() const = 0;
};

}  // namespace ch
