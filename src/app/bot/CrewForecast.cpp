/*
 * Forecasts one crewmate as a track of timed stops, with the moments its tasks complete. Plot
 * builds the track from the crewmate's present state by chaining walks and work, and PositionAt
 * reads a place from it by interpolation. Box groups the stops into bounding boxes that
 * FirstWithin uses to skip stretches far from a point, so Box has to run again after each change
 * of the track and before FirstWithin is asked. Distances to a point are measured on the ground
 * plane, without height.
 */
#include "app/bot/CrewForecast.h"

#include <algorithm>
#include <cmath>

namespace ch {

namespace {
// Walk divides by the speed, so an agent with speed zero must not reach it.
constexpr float kMinSpeed = 0.1f;
// Well beyond the rounding of a point-to-segment test over a level's distances: a run is only
// skipped where the exact test could not find the point either.
constexpr float kBoxMargin = 0.05f;

Vec2 Flat(Vec3 v) { return Vec2(v.x, v.z); }

// The smallest s in [0, 1] where a + s (b - a) lies within `radius` of `p`, if any.
std::optional<float> EntryAlong(Vec2 a, Vec2 b, Vec2 p, float radius) {
  // Solves |f + s d| = radius for s and takes the smaller root, the way in. With a = (0, 0), b =
  // (10, 0), p = (5, 0) and radius 1: c = 24, aa = 100, bb = -100, disc = 400, so s = (100 - 20) /
  // 200 = 0.4, the point (4, 0).
  const Vec2 d = b - a;
  const Vec2 f = a - p;
  const float c = glm::dot(f, f) - radius * radius;
  if (c <= 0.0f) return 0.0f;
  const float aa = glm::dot(d, d);
  // A segment without length that starts outside the circle never enters it, and aa is a divisor
  // below.
  if (aa <= 0.0f) return std::nullopt;
  const float bb = 2.0f * glm::dot(f, d);
  const float disc = bb * bb - 4.0f * aa * c;
  if (disc < 0.0f) return std::nullopt;
  const float s = (-bb - std::sqrt(disc)) / (2.0f * aa);
  if (s < 0.0f || s > 1.0f) return std::nullopt;
  return s;
}
}  // namespace

float CrewForecast::WorkLeft(const Crewmate& crewmate, const TaskObject& spot) {
  const float shown = std::clamp(crewmate.sliderTask ? crewmate.sliderTask->value() : 0.0f, 0.0f, 1.0f);
  // Undoes an eased slider, shown = 1 - (1 - done)^2. At 0.75 shown, done is 1 - sqrt(0.25) = 0.5,
  // so half of timeToDone is left. The clamp keeps the root's argument from going negative.
  const float done = 1.0f - std::sqrt(1.0f - shown);
  return spot.timeToDone * (1.0f - done);
}

bool CrewForecast::IsWorking(const Crewmate& crewmate, const TaskObject& spot) const {
  const bool showing = crewmate.canvasTask && crewmate.canvasTask->activeInHierarchy();
  const float reach = crewmate.meshAgent->stoppingDistance + 0.05f;
  return showing && Distance(crewmate.transform().position(), spot.transform().position()) <= reach;
}

// The last spot is done: the crewmate stays with its slider hidden.
bool CrewForecast::IsFinished(const Crewmate& crewmate) const {
  const int last = static_cast<int>(crewmate.listTask.size()) - 1;
  if (crewmate.CurrentTaskIndex() < last || !crewmate.IsActivated()) return false;
  const TaskObject* spot = crewmate.listTask.back().get();
  const bool showing = crewmate.canvasTask && crewmate.canvasTask->activeInHierarchy();
  const float reach = crewmate.meshAgent->stoppingDistance + 0.05f;
  return spot && !showing && Distance(crewmate.transform().position(), spot->transform().position()) <= reach;
}

void CrewForecast::Walk(const LegCache::Leg& leg) {
  // Corner 0 is taken as the place where the track already ends, so only the later corners add
  // stops.
  for (std::size_t i = 1; i < leg.corners.size(); ++i) {
    const Stop& last = track_.back();
    track_.push_back(Stop{leg.corners[i], last.time + Distance(last.at, leg.corners[i]) / speed_});
  }
}

void CrewForecast::Work(float seconds, float percent) {
  // A copy, not a reference: push_back may move the track's memory, and the time is needed again
  // afterwards.
  const Stop last = track_.back();
  track_.push_back(Stop{last.at, last.time + seconds});
  completions_.push_back(Completion{last.time + seconds, percent});
}

void CrewForecast::Plot(const Crewmate& crewmate, std::size_t crewIndex, LegCache& legs, bool jammed) {
  track_.clear();
  completions_.clear();
  speed_ = std::max(crewmate.meshAgent->speed, kMinSpeed);
  const Vec3 here = crewmate.transform().position();
  track_.push_back(Stop{here, 0.0f});
  // The track keeps its single stop, which every query reads as standing here for good.
  if (jammed || IsFinished(crewmate)) return;
  const auto& spots = crewmate.listTask;
  std::size_t next = static_cast<std::size_t>(std::max(crewmate.CurrentTaskIndex(), 0));
  if (next >= spots.size() || !spots[next]) return;
  const TaskObject& current = *spots[next];
  if (IsWorking(crewmate, current)) {
    // Work already under way counts only for its remaining time; a spot still to be walked to
    // costs its full timeToDone.
    Work(WorkLeft(crewmate, current), current.percent);
  } else {
    const LegCache::Leg& leg = legs.Fresh(here, current.transform().position());
    Walk(leg);
    // The way ends short of the spot, so the crewmate is taken to stay at its last corner and
    // completes nothing more.
    if (!leg.reaches) return;
    Work(current.timeToDone, current.percent);
  }
  for (++next; next < spots.size() && spots[next] && spots[next - 1]; ++next) {
    const TaskObject& spot = *spots[next];
    const LegCache::Leg& leg =
        legs.Between(crewIndex, next, spots[next - 1]->transform().position(), spot.transform().position());
    Walk(leg);
    if (!leg.reaches) return;
    Work(spot.timeToDone, spot.percent);
  }
}

// The first stop after the first one that `time` does not pass: stop times never fall, so the
// track is searched by halves rather than walked (the planner asks this thousands of times a
// plan).
std::size_t CrewForecast::StopEnding(float time) const {
  // The search starts at the second stop, so the track must not be empty; a time past the last
  // stop gives track_.size().
  const auto after = std::lower_bound(track_.begin() + 1, track_.end(), time,
                                      [](const Stop& stop, float t) { return stop.time < t; });
  return static_cast<std::size_t>(after - track_.begin());
}

Vec3 CrewForecast::PositionAt(float time) const {
  if (track_.empty()) return Vec3(0.0f);
  if (time <= track_.front().time) return track_.front().at;
  const std::size_t i = StopEnding(time);
  if (i == track_.size()) return track_.back().at;
  const Stop& a = track_[i - 1];
  const Stop& b = track_[i];
  // Here a.time < time <= b.time. Between stops at 2 s and 6 s, a time of 3 s lies a quarter of
  // the way along.
  const float span = b.time - a.time;
  return span > 0.0f ? a.at + (b.at - a.at) * ((time - a.time) / span) : b.at;
}

void CrewForecast::Box() {
  spans_.clear();
  for (std::size_t first = 0; first < track_.size(); first += kSpanStops) {
    // Each box also takes in the last stop of the group before, so the segment that joins two
    // groups is covered by the later box.
    const std::size_t from = first > 0 ? first - 1 : 0;
    const std::size_t end = std::min(track_.size(), first + kSpanStops);
    Span span{Flat(track_[from].at), Flat(track_[from].at)};
    for (std::size_t i = from + 1; i < end; ++i) {
      span.lo = glm::min(span.lo, Flat(track_[i].at));
      span.hi = glm::max(span.hi, Flat(track_[i].at));
    }
    spans_.push_back(span);
    whole_ = spans_.size() == 1 ? span : Span{glm::min(whole_.lo, span.lo), glm::max(whole_.hi, span.hi)};
  }
}

// True rules out any touch within the radius; false only means that the segments must be tested
// one by one.
bool CrewForecast::Span::Misses(Vec2 point, float radius) const {
  const float reach = radius + kBoxMargin;
  return point.x < lo.x - reach || point.x > hi.x + reach || point.y < lo.y - reach || point.y > hi.y + reach;
}

std::optional<float> CrewForecast::FirstWithin(Vec3 point, float radius, float from) const {
  const Vec2 p = Flat(point);
  if (!spans_.empty() && whole_.Misses(p, radius)) return std::nullopt;
  Vec2 start = Flat(PositionAt(from));
  float startTime = from;
  // Finds the first stop later than `from`; the segment tested first runs to it from the
  // interpolated place, not from the stop before.
  auto i = static_cast<std::size_t>(std::upper_bound(track_.begin(), track_.end(), from,
                                                     [](float t, const Stop& stop) { return t < stop.time; }) -
                                    track_.begin());
  while (i < track_.size()) {
    const std::size_t spanEnd = std::min(track_.size(), (i / kSpanStops + 1) * kSpanStops);
    if (spans_[i / kSpanStops].Misses(p, radius)) {
      i = spanEnd;
      // A skipped group still has to move the start to its last stop, where the next segment
      // begins.
      start = Flat(track_[i - 1].at);
      startTime = track_[i - 1].time;
      continue;
    }
    for (; i < spanEnd; ++i) {
      const Stop& stop = track_[i];
      // Segments are tested in time order, so the first hit is the earliest. An entry at s = 0.25
      // between 2 s and 6 s gives 3 s.
      if (auto s = EntryAlong(start, Flat(stop.at), p, radius)) return startTime + *s * (stop.time - startTime);
      start = Flat(stop.at);
      startTime = stop.time;
    }
  }
  // Covers a `from` at or past the last stop, when no segment was tested: the crewmate stands at
  // the track's end, and being near enough there counts from `from` itself.
  if (glm::distance(start, p) <= radius) return startTime;
  return std::nullopt;
}

}  // namespace ch
