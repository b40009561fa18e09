#pragma once
#include <optional>
#include <vector>

#include "app/bot/LegCache.h"
#include "level/Crewmate.h"

namespace ch {

// Where one crewmate will be, and when it will finish its tasks, if nobody stops it: it walks
// the navigation mesh from spot to spot in its fixed order at its agent's speed and works at
// each spot for the spot's duration. Times are seconds from when the forecast was made.
class CrewForecast {
 public:
  struct Completion {
    float time;
    float percent;
  };

  // A crewmate that is `jammed` (it has not got anywhere for a while, pressed against another
  // in a narrow place or held in front of a closed door) is taken to stay where it is.
  void Build(const Crewmate& crewmate, std::size_t crewIndex, LegCache& legs, bool jammed = false) {
    Plot(crewmate, crewIndex, legs, jammed);
    Box();
  }

  Vec3 PositionAt(float time) const;
  // The earliest time from `from` on when the crewmate comes within `radius` of `point`
  // (measured across the floor); none if its way never does.
  std::optional<float> FirstWithin(Vec3 point, float radius, float from) const;
  const std::vector<Completion>& completions() const { return completions_; }

 private:
  // Where the crewmate is at `time`: it moves in a straight line between consecutive stops,
  // and two stops at one place are a wait.
  struct Stop {
    Vec3 at;
    float time;
  };

  // The spot's work left, from the slider that shows it (the tween eases out).
  static float WorkLeft(const Crewmate& crewmate, const TaskObject& spot);
  bool IsWorking(const Crewmate& crewmate, const TaskObject& spot) const;
  bool IsFinished(const Crewmate& crewmate) const;
  void Walk(const LegCache::Leg& leg);
  void Work(float seconds, float percent);
  void Plot(const Crewmate& crewmate, std::size_t crewIndex, LegCache& legs, bool jammed);
  // The floor box of each run of kSpanStops stops (with the stop before it, where the way into
  // the run starts), so that a search near a point skips runs that never come near it, and the
  // box of the whole way, so that a search skips a crewmate that never does.
  void Box();
  std::size_t StopEnding(float time) const;

  struct Span {
    Vec2 lo;
    Vec2 hi;
    bool Misses(Vec2 point, float radius) const;
  };
  static constexpr std::size_t kSpanStops = 8;

  std::vector<Stop> track_;
  std::vector<Span> spans_;
  Span whole_{Vec2(0.0f), Vec2(0.0f)};
  std::vector<Completion> completions_;
  float speed_ = 1;
};

}  // namespace ch
