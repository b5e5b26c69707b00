/*
 * Keeps three player switches in memory and writes each change straight to the preferences, so
 * Init has to run before the getters reflect what was saved.
 */
#include "view/sound/SoundManagerBase.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace zorvane {

// With nothing saved, music and effects start on and vibration off.
void SoundManagerBase::Init() {
    isBGM_ = prefs_.GetInt(KEY_BGM_SETTING, 1) == 1;
    isSFX_ = prefs_.GetInt(KEY_FX_SETTING, 1) == 1;
    isVibrate_ = prefs_.GetInt(KEY_VIBRATE_SETTING, 0) == 1;
}

void SoundManagerBase::SetBGM(bool on) {
    isBGM_ = on;
    prefs_.SetInt(KEY_BGM_SETTING, on);
}

void SoundManagerBase::SetSFX(bool on) {
    isSFX_ = on;
    prefs_.SetInt(KEY_FX_SETTING, on);
}

void SoundManagerBase::SetVibrate(bool on) {
    isVibrate_ = on;
    prefs_.SetInt(KEY_VIBRATE_SETTING, on);
}

void SoundManagerBase::Vibrate() const {
    if (isVibrate_) Global::Instance->Host->device.PlayHaptic(Haptic::Vibration);
}

}  // namespace zorvane
