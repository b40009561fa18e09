/*
 * Turns analytics and activation events into lines of JSON text and appends them to a file that
 * stays open between writes. Line and Timestamp are static and touch no stream, so a caller can
 * format without an open file; Append needs an earlier successful Open.
 */
#include "backends/local/EventFile.h"

#include <cstdio>
#include <ctime>

#include "platform/json.h"

namespace ch {

bool EventFile::Open() {
  // A repeated call keeps the open stream, and a call after a failure tries again.
  if (!out_.is_open()) out_.open(path_, std::ios::app);
  return out_.is_open();
}

void EventFile::Append(const std::string& line) {
  out_ << line << '\n';
  out_.flush();
}

std::string EventFile::Line(Clock::time_point when, const std::string& event, const Params& params) {
  JsonWriter line;
  line.BeginObject();
  line.Key("time");
  line.Value(Timestamp(when));
  line.Key("event");
  line.Value(event);
  if (!params.empty()) {
    line.Key("params");
    line.BeginObject();
    for (const auto& [name, value] : params) {
      line.Key(name);
      line.Value(value);
    }
    line.EndObject();
  }
  line.EndObject();
  return line.text();
}

std::string EventFile::Timestamp(Clock::time_point when) {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(when.time_since_epoch()).count();
  // Splits whole seconds from the rest: 1500 ms gives second 1 and remainder 500, printed as
  // 1970-01-01T00:00:01.500Z.
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms % 1000));
  return text;
}

}  // namespace ch
