#pragma once
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/analytics.h"

namespace ch {

// A test double of the analytics service: records every event and call. The dependency check
// waits until the test completes it, on a thread of its own, as the real service would.
class RecordingAnalytics final : public AnalyticsService {
 public:
  struct Event {
    std::string name, parameter, value;
    bool operator==(const Event&) const = default;
  };

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;

  // Runs the continuation of the pending check on another thread and waits for it.
  void CompleteCheck(DependencyStatus status);

  std::vector<Event> events() const;
  int checks() const { return checks_; }
  std::atomic<bool> collectionEnabled = false;

 private:
  mutable std::mutex mutex_;
  std::vector<Event> events_;
  std::function<void(DependencyStatus)> pendingCheck_;
  int checks_ = 0;
};

}  // namespace ch
