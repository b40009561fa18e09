/*
 * Stores events under a mutex and holds one pending check, which a later request replaces.
 */
#include "backends/headless/RecordingAnalytics.h"

#include <thread>

namespace ch {

void RecordingAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  ++checks_;
  pendingCheck_ = std::move(done);
}

void RecordingAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  std::lock_guard lock(mutex_);
  events_.push_back({name, parameter, value});
}

void RecordingAnalytics::CompleteCheck(DependencyStatus status) {
  // Taken out before it runs, so the continuation can request another check without losing it.
  // Joining keeps the captured locals alive.
  std::function<void(DependencyStatus)> done = std::move(pendingCheck_);
  pendingCheck_ = nullptr;
  if (done) std::thread([&] { done(status); }).join();
}

std::vector<RecordingAnalytics::Event> RecordingAnalytics::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

}  // namespace ch
