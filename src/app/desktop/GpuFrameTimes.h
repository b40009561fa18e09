#pragma once
// The GL's own time of each frame of a run, for the --bench line. Frames the GL could not time
// (a context without timer queries) are left out; the record stops growing after an hour of frames.
#include <string>
#include <vector>

namespace ch {

class GpuFrameTimes {
 public:
  GpuFrameTimes();
  // A frame's GL time in microseconds; 0 means untimed.
  void Add(float micros);
  // The time below which a share `q` (0 to 1) of the timed frames fall; 0 with none timed.
  float At(double q) const;
  // ", gpu frame median M us, p95 P us" for the end of the --bench line; nothing with no frame timed.
  std::string Summary() const;

 private:
  std::vector<float> micros_;
};

}  // namespace ch
