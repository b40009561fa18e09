#pragma once
#include "app/bot/BotAction.h"
#include "app/bot/LevelScan.h"

namespace ch {

// How a bot plays a running level: one finger action a frame, and the counts its report row needs.
class LevelStrategy {
 public:
  virtual ~LevelStrategy() = default;
  // A level scene is there; false when it is not playable (no player).
  virtual bool Begin(float now) = 0;
  virtual BotAction Frame(float now) = 0;

  virtual const LevelScan& scan() const = 0;
  virtual int kills() const = 0;
  virtual int sweeps() const = 0;
  virtual int ventTrips() const = 0;
  // Every crewmate is dead, yet for a while the level has gone on: it cannot end.
  virtual bool Unending(float now) const = 0;
};

}  // namespace ch
