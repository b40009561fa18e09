#include "backends/local/LocalAnalyticsService.h"

#include <filesystem>
#include <fstream>

#include "platform/scene.h"
#include "platform/scene/Workers.h"

namespace ch {

LocalAnalyticsService::LocalAnalyticsService(std::string dataDir)
    : dataDir_(std::move(dataDir)), file_(FileIn(dataDir_)) {}

LocalAnalyticsService::~LocalAnalyticsService() {
  if (worker_.joinable()) worker_.join();
}

std::string LocalAnalyticsService::FileIn(const std::string& dataDir) { return dataDir + "/analytics.jsonl"; }

void LocalAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  if (worker_.joinable()) worker_.join();
  auto work = [this, done = std::move(done)] {
    DependencyStatus status = Check();
    Decide(status);
    if (done) done(status);
  };
  if constexpr (!kWorkerThreads) {
    work();
    return;
  }
  worker_ = std::thread(std::move(work));
}

// Runs on the worker: touches only the file system.
DependencyStatus LocalAnalyticsService::Check() const {
  std::error_code error;
  std::filesystem::create_directories(dataDir_, error);
  if (!std::filesystem::is_directory(dataDir_, error)) return DependencyStatus::UnavailableMissing;
  std::ofstream probe(file_.path(), std::ios::app);
  return probe ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
}

void LocalAnalyticsService::Decide(DependencyStatus status) {
  if (status == DependencyStatus::Available) return;
  std::lock_guard lock(mutex_);
  collection_ = Collection::Off;
  kept_.clear();
}

void LocalAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  if (enabled) {
    SwitchOn();
    return;
  }
  collection_ = Collection::Off;
  kept_.clear();
}

void LocalAnalyticsService::SwitchOn() {
  if (!file_.Open()) {
    Log::Error("analytics: cannot write ", file_.path(), "; events are dropped");
    collection_ = Collection::Off;
    kept_.clear();
    return;
  }
  collection_ = Collection::On;
  for (const std::string& line : kept_) file_.Append(line);
  kept_.clear();
}

// The time is taken when the event is handed over, not when it reaches the file.
void LocalAnalyticsService::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  std::string line = EventFile::Line(EventFile::Clock::now(), name, {{parameter, value}});
  std::lock_guard lock(mutex_);
  switch (collection_) {
    case Collection::On: file_.Append(line); break;
    case Collection::Undecided: kept_.push_back(std::move(line)); break;
    case Collection::Off: break;
  }
}

}  // namespace ch
