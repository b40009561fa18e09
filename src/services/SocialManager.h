#pragma once
#include "platform/scene.h"
#include "platform/scene/Singleton.h"

namespace ch {

// Starts the social SDK when created and signals an app activation at start and on every
// return from the background.
class SocialManager : public Component, public Singleton<SocialManager> {
 public:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void InitCallback();
};

}  // namespace ch
