#pragma once
// The social SDK as game code sees it: initialisation with a completion callback (delivered on
// the main thread), whether it is initialised, and the app-activation signal.
#include <cassert>
#include <functional>

#include "platform/Services.h"

namespace ch {

class SocialService {
 public:
  virtual ~SocialService() = default;
  static SocialService& Get() {
    assert(Services::Get().social && "SocialService::Get() with no social in the installed Services");
    return *Services::Get().social;
  }

  virtual void Init(std::function<void()> onInitComplete) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
};

}  // namespace ch
