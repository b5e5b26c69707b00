#pragma once

#include <string_view>

#include "shell/Global.h"

namespace zorvane {

/// The player's switches for music, effects and vibration, each saved as soon as it is thrown.
class SoundManagerBase {
public:
    static constexpr std::string_view KEY_BGM_SETTING = "Key_BGM_SETTING";
    static constexpr std::string_view KEY_FX_SETTING = "Key_FX_SETTING";
    static constexpr std::string_view KEY_VIBRATE_SETTING = "Key_VIBRATE_SETTING";

    virtual ~SoundManagerBase() = default;

    virtual void Init();

    bool IsBGM() const { return isBGM_; }
    bool IsSFX() const { return isSFX_; }
    bool IsVibrate() const { return isVibrate_; }
    virtual void SetBGM(bool on);
    virtual void SetSFX(bool on);
    void SetVibrate(bool on);

    /// A plain vibration, when its switch is on.
    void Vibrate() const;

protected:
    const SoundConfig& soundConfig() const { return soundConfig_; }

private:
    const SoundConfig& soundConfig_ = *Global::Instance->SoundConfig;
    Preferences& prefs_ = *Global::Instance->Prefs;
    bool isBGM_ = false;
    bool isSFX_ = false;
    bool isVibrate_ = false;
};

}  // namespace zorvane
