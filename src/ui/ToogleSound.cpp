#include "ui/ToogleSound.h"

#include "platform/audio.h"
#include "platform/prefs.h"
#include "progress/Constant.h"

namespace ch {

CH_REGISTER_COMPONENT(ToogleSound);

ToogleSound::ToogleSound() { RegisterHandler("OnToogleChange", &ToogleSound::OnToogleChange); }

void ToogleSound::ReadFields(FieldReader& fields) { fields("toggleOff", toggleOff); }

// Showing the stored choice is not a change of it: nothing is written at start.
void ToogleSound::Start() { toggleOff->SetIsOnWithoutNotify(Prefs::Get().GetInt(Constant::KEY_MUTE, 0) <= 0); }

void ToogleSound::OnToogleChange(bool _val) {
  if (AudioListener* listener = AudioListener::Find()) listener->SetEnabled(_val);
  else Log::Warning("sound switch: the scene has no audio listener; only the choice is stored");
  Prefs::Get().SetInt(Constant::KEY_MUTE, _val ? 1 : 0);
  Prefs::Get().Flush();
}

}  // namespace ch
