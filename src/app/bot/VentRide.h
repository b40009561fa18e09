#pragma once
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "app/bot/BotAction.h"
#include "app/bot/LevelScan.h"

namespace ch {

// A trip through the vents as a player makes it: walk up to the entry vent, tap its button to
// drop in, tap the arrow that points to the linked vent, and once there tap the button again to
// climb out. One tap runs every armed vent button, so a tap waits until only the wanted one is.
class VentRide {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  void Reset(const LevelScan& scan);
  void Plan(std::size_t entry, std::size_t exit, int arrow, float now);
  void Cancel() { entry_ = exit_ = kNone; }
  bool planned() const { return entry_ != kNone; }
  // On the way to the entry: the tap that drops in, once the entry's button alone is armed.
  std::optional<BotAction> EnterTap(float now);
  // Inside the vents: the arrow, then the climb out.
  BotAction Inside(float now);
  int trips() const { return trips_; }
  // Whether the arrow of `entry` at `arrow` could not be pressed before (another lay over it).
  bool Blocked(std::size_t entry, int arrow) const;

 private:
  std::size_t VentHoldingPlayer() const;
  int ArmedCount() const;
  std::optional<BotAction> TapButtonOf(std::size_t vent) const;
  BotAction ClimbOut(std::size_t at, float now);

  const LevelScan* scan_ = nullptr;
  std::size_t entry_ = kNone;
  std::size_t exit_ = kNone;
  int arrow_ = 0;
  float since_ = 0;
  bool travelled_ = false;
  int trips_ = 0;
  std::vector<std::pair<std::size_t, int>> blocked_;
};

}  // namespace ch
