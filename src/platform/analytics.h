#pragma once
// The analytics service as game code sees it: an asynchronous dependency check with a status,
// switching collection on, and logging an event with one string parameter.
#include <cassert>
#include <functional>
#include <string>

#include "platform/Services.h"

namespace ch {

enum class DependencyStatus { Available, UnavailableMissing, UnavailablePermission, UnavailableOther };

inline const char* NameOf(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "UnavailableOther";
}

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // A check's continuation reaches the service through Get(): empty the table only after the
  // check has completed (the local service's destructor waits for it).
  static AnalyticsService& Get() {
    assert(Services::Get().analytics && "AnalyticsService::Get() with no analytics in the installed Services");
    return *Services::Get().analytics;
  }

  // Runs the check off the main thread; `done` runs when it completes, on whichever thread
  // finished it, so it must touch nothing but the service and the log.
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
  // Thread-safe. Events logged before collection is decided are kept until it is.
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

}  // namespace ch
