/*
 * Initialises the social service once and reports an activation when that completes and again on
 * each resume.
 */
#include "services/SocialManager.h"

#include "platform/social.h"

namespace ch {

CH_REGISTER_COMPONENT(SocialManager);

void SocialManager::Awake() {
  if (!TakeInstance()) return;
  // Initialisation may finish after this component is gone; the Ref then tests false and the
  // callback does nothing.
  Ref<SocialManager> self(this);
  SocialService::Get().Init([self] {
    if (self) self->InitCallback();
  });
  Runtime::Get().KeepAcrossLoads(&gameObject());
}

void SocialManager::InitCallback() {
  if (SocialService::Get().IsInitialized()) SocialService::Get().ActivateApp();
}

void SocialManager::OnApplicationPause(bool paused) {
  // A resume before initialisation has finished is skipped here; InitCallback reports the
  // activation later.
  if (!paused && SocialService::Get().IsInitialized()) SocialService::Get().ActivateApp();
}

}  // namespace ch
