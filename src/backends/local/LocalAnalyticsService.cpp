#include "backends/local/LocalAnalyticsService.h"

#include <filesystem>
#include <fstream>

#include "platform/scene.h"
#include "platform/scene/Workers.h"

namespace ch {

namespace {
// Far more events than a level logs; past it an event is dropped and reported once.
constexpr std::size_t kQueuedEvents = 256;
}  // namespace

LocalAnalyticsService::LocalAnalyticsService(std::string dataDir)
    : dataDir_(std::move(dataDir)), queued_(kQueuedEvents), file_(FileIn(dataDir_)) {
  if constexpr (kWorkerThreads) writer_ = std::thread(&LocalAnalyticsService::WriteQueued, this);
}

LocalAnalyticsService::~LocalAnalyticsService() {
  if (worker_.joinable()) worker_.join();
  Stop();
}

void LocalAnalyticsService::Stop() {
  if constexpr (!kWorkerThreads) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  writer_.join();
}

// The writer thread: everything queued while collection is on, until the service stops.
void LocalAnalyticsService::WriteQueued() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || (collection_ == Collection::On && !queued_.empty()); });
    WriteWhileOn(lock);
    if (stopping_) return;
  }
}

// Formats and appends outside the lock, one event at a time, so logging never waits for the file.
void LocalAnalyticsService::WriteWhileOn(std::unique_lock<std::mutex>& lock) {
  while (collection_ == Collection::On && queued_.PopInto(writing_)) {
    lock.unlock();
    file_.Append(EventFile::Line(writing_.when, writing_.name, {{writing_.parameter, writing_.value}}));
    lock.lock();
  }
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
  queued_.Clear();
}

void LocalAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
  std::unique_lock lock(mutex_);
  if (enabled) {
    SwitchOn(lock);
    return;
  }
  collection_ = Collection::Off;
  queued_.Clear();
}

void LocalAnalyticsService::SwitchOn(std::unique_lock<std::mutex>& lock) {
  if (!file_.Open()) {
    Log::Error("analytics: cannot write ", file_.path(), "; events are dropped");
    collection_ = Collection::Off;
    queued_.Clear();
    return;
  }
  collection_ = Collection::On;
  if constexpr (!kWorkerThreads) WriteWhileOn(lock);
  else wake_.notify_one();
}

// The time is taken when the event is handed over, not when it reaches the file.
void LocalAnalyticsService::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  const auto now = EventFile::Clock::now();
  std::unique_lock lock(mutex_);
  if (collection_ == Collection::Off) return;
  if (!queued_.Push(now, name, parameter, value)) {
    if (!overflowReported_) Log::Warning("analytics: more than ", kQueuedEvents, " events wait for the file; dropping");
    overflowReported_ = true;
    return;
  }
  if (collection_ != Collection::On) return;
  if constexpr (!kWorkerThreads) WriteWhileOn(lock);
  else wake_.notify_one();
}

}  // namespace ch
