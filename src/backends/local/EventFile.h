#pragma once
#include <chrono>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace ch {

// An append-only file of JSON objects, one a line, each stamped with the UTC time it was made:
//   {"time":"2026-12-30T10:00:00.000Z","event":"Level_Win","params":{"Level":"12"}}
// Every line is flushed as it is written, so a crash loses at most the line being written.
class EventFile {
 public:
  using Clock = std::chrono::system_clock;
  using Params = std::vector<std::pair<std::string, std::string>>;

  explicit EventFile(std::string path) : path_(std::move(path)) {}
  bool Open();
  void Append(const std::string& line);
  const std::string& path() const { return path_; }

  // "params" is left out when there are none.
  static std::string Line(Clock::time_point when, const std::string& event, const Params& params);
  static std::string Timestamp(Clock::time_point when);

 private:
  std::string path_;
  std::ofstream out_;
};

}  // namespace ch
