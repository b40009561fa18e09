#pragma once
#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/tween.h"

namespace ch {

// A Catmull-Rom curve from a start point through a list of points, walked at an even speed:
// each segment is sampled to a table of lengths that maps a fraction of the whole length back to
// the curve.
class TweenPath {
 public:
  // At the tween's creation: copies the points and makes room for the table (in a pooled tween
  // that had as many before, without allocating).
  void SetPoints(std::span<const Vec3> points, PathMode mode, int samplesPerSegment);
  // Makes room for a path of `points` points sampled `samplesPerSegment` times a segment.
  void Reserve(std::size_t points, int samplesPerSegment);
  // When the tween starts: builds the curve from `start`, without allocating.
  void Build(Vec3 start);
  // The point at `fraction` (0 to 1) of the length; 0 and 1 give the start and the last point.
  Vec3 PointAt(float fraction) const;

 private:
  int segmentCount() const { return static_cast<int>(nodes_.size()) - 1; }
  // `u` runs from 0 to segmentCount(); whole numbers are the nodes.
  Vec3 CurveAt(float u) const;
  Vec3 Node(int i) const;
  // The curve parameter at `length` along the path.
  float ParameterAt(float length) const;

  std::vector<Vec3> nodes_;     // the start, then the points
  std::vector<float> lengths_;  // length along the path at each sample
  PathMode mode_ = PathMode::Full3D;
  int samplesPerSegment_ = 1;
};

}  // namespace ch
