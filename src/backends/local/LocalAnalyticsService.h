#pragma once
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backends/local/EventFile.h"
#include "platform/analytics.h"

namespace ch {

// The local analytics service: events go to analytics.jsonl in the data directory. The
// dependency check (the data directory exists, or is made, and the log can be written) runs on
// a worker thread. Events handed over before collection is decided are kept in order and
// written when it is switched on, or dropped when the check fails or it is switched off, so the
// file's content never depends on when the worker finishes.
class LocalAnalyticsService final : public AnalyticsService {
 public:
  explicit LocalAnalyticsService(std::string dataDir);
  // Waits for a running check, so its continuation has run before the service goes.
  ~LocalAnalyticsService() override;
  LocalAnalyticsService(const LocalAnalyticsService&) = delete;
  LocalAnalyticsService& operator=(const LocalAnalyticsService&) = delete;

  static std::string FileIn(const std::string& dataDir);

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;

 private:
  enum class Collection { Undecided, On, Off };

  DependencyStatus Check() const;
  void Decide(DependencyStatus status);
  void SwitchOn();

  std::string dataDir_;
  std::mutex mutex_;
  Collection collection_ = Collection::Undecided;
  std::vector<std::string> kept_;
  EventFile file_;
  std::thread worker_;
};

}  // namespace ch
