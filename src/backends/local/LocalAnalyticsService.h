#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backends/local/EventFile.h"
#include "backends/local/EventRing.h"
#include "platform/analytics.h"

namespace ch {

// The local analytics service: events go to analytics.jsonl in the data directory. The
// dependency check (the data directory exists, or is made, and the log can be written) runs on
// a worker thread. Events handed over before collection is decided are kept in order and
// written when it is switched on, or dropped when the check fails or it is switched off, so the
// file's content never depends on when the worker finishes. Logging an event only queues it in a
// ring made at start; a writer thread formats it and appends it to the file, so the frame that
// logs neither allocates nor touches the disk.
class LocalAnalyticsService final : public AnalyticsService {
 public:
  explicit LocalAnalyticsService(std::string dataDir);
  // Waits for a running check, so its continuation has run before the service goes, then writes
  // the events of a collection that is on.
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
  void SwitchOn(std::unique_lock<std::mutex>& lock);
  void Stop();
  void WriteQueued();
  void WriteWhileOn(std::unique_lock<std::mutex>& lock);

  std::string dataDir_;
  std::mutex mutex_;
  std::condition_variable wake_;
  Collection collection_ = Collection::Undecided;
  bool stopping_ = false;
  bool overflowReported_ = false;
  EventRing queued_;
  EventRing::Event writing_ = EventRing::Blank();
  EventFile file_;
  std::thread worker_;
  std::thread writer_;
};

}  // namespace ch
