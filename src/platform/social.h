#pragma once
// The social SDK as game code sees it: initialisation with a completion callback (delivered on
// the main thread), whether it is initialised, and the app-activation signal.
#include <cassert>
#include <functional>

namespace ch {

class SocialService {
 public:
  virtual ~SocialService() = default;
  static SocialService& Get() {
    assert(Slot() && "SocialService::Get() before SocialService::Install(): the app installs one at start-up");
    return *Slot();
  }
  static void Install(SocialService* service) { Slot() = service; }

  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

 private:
  static SocialService*& Slot() {
    static SocialService* service = nullptr;
    return service;
  }
};

}  // namespace ch
