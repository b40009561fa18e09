/*
 * Holds the one process-wide set of services; Install replaces it, then passes the current
 * listener state to its audio.
 */
#include "platform/Services.h"

#include "platform/audio.h"

namespace ch {

namespace {
Services gServices;
}  // namespace

const Services& Services::Get() { return gServices; }

void Services::Install(const Services& services) {
  gServices = services;
  if (gServices.audio) gServices.audio->SetListenerOn(AudioListener::on());
}

}  // namespace ch
