/*
 * Builds a smooth curve through a start and a list of points, and walks it by length. SetPoints
 * stores the points, Build must then supply the start and fill the length table, and only after
 * that can PointAt turn a fraction into a position.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace ch {

void TweenPath::SetPoints(std::span<const Vec3> points, PathMode mode, int samplesPerSegment) {
  mode_ = mode;
  samplesPerSegment_ = std::max(1, samplesPerSegment);
  nodes_.clear();
  // Holds the start's place until Build knows it.
  nodes_.emplace_back(0.0f);
  nodes_.insert(nodes_.end(), points.begin(), points.end());
  lengths_.clear();
  Reserve(points.size(), samplesPerSegment_);
}

void TweenPath::Reserve(std::size_t points, int samplesPerSegment) {
  nodes_.reserve(points + 1);
  lengths_.reserve(points * static_cast<std::size_t>(std::max(1, samplesPerSegment)) + 1);
}

void TweenPath::Build(Vec3 start) {
  nodes_[0] = start;
  if (mode_ == PathMode::SideView2D)
    for (Vec3& node : nodes_) node.z = start.z;
  // One entry per sample plus the zero at the start: two points at 10 samples a segment give 21.
  const int samples = segmentCount() * samplesPerSegment_;
  lengths_.resize(static_cast<std::size_t>(samples + 1));  // within the room reserved at creation
  lengths_[0] = 0.0f;
  Vec3 previous = start;
  for (int k = 1; k <= samples; ++k) {
    Vec3 point = CurveAt(static_cast<float>(k) / static_cast<float>(samplesPerSegment_));
    lengths_[static_cast<std::size_t>(k)] = lengths_[static_cast<std::size_t>(k - 1)] + Distance(previous, point);
    previous = point;
  }
}

Vec3 TweenPath::PointAt(float fraction) const {
  if (fraction <= 0.0f) return nodes_.front();
  // A path without length ends here, which also keeps ParameterAt from running on a table with a
  // single entry.
  if (fraction >= 1.0f || lengths_.back() <= 0.0f) return nodes_.back();
  return CurveAt(ParameterAt(fraction * lengths_.back()));
}

float TweenPath::ParameterAt(float length) const {
  // Finds the sample interval holding `length` and interpolates in it: with lengths 0, 1, 3 and
  // two samples a segment, length 2 is halfway through the second interval, so 1.5 / 2 = 0.75.
  auto above = std::upper_bound(lengths_.begin(), lengths_.end(), length);
  auto sample = static_cast<int>(above - lengths_.begin()) - 1;
  sample = std::clamp(sample, 0, static_cast<int>(lengths_.size()) - 2);
  const float from = lengths_[static_cast<std::size_t>(sample)];
  const float span = lengths_[static_cast<std::size_t>(sample + 1)] - from;
  const float within = span > 0.0f ? (length - from) / span : 0.0f;
  return (static_cast<float>(sample) + within) / static_cast<float>(samplesPerSegment_);
}

Vec3 TweenPath::CurveAt(float u) const {
  // The end of the path belongs to the last segment at t = 1, not to one beyond it.
  const int i = std::min(static_cast<int>(u), segmentCount() - 1);
  const float t = u - static_cast<float>(i);
  const Vec3 p0 = Node(i - 1), p1 = Node(i), p2 = Node(i + 1), p3 = Node(i + 2);
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// Beyond either end the curve's control point mirrors the neighbour, so the path leaves its start
// and reaches its end at about its usual speed instead of half of it.
Vec3 TweenPath::Node(int i) const {
  const int last = segmentCount();
  if (i < 0) return 2.0f * nodes_[0] - nodes_[std::min(1, last)];
  if (i > last) return 2.0f * nodes_[last] - nodes_[std::max(0, last - 1)];
  return nodes_[i];
}

}  // namespace ch
