#pragma once

#include <string>

#include "engine/base/Event.h"
#include "view/sound/SoundID.h"
#include "view/sound/SoundManagerBase.h"

namespace zorvane {

class ClipAudio;

/// Plays each cue's clip directly, with no events in between. A cue beyond the list of clips is silent.
class SoundManager : public SoundManagerBase {
public:
    SoundManager();

    void Init() override;
    void Dispose() { subscriptions_.Clear(); }

    void SetBGM(bool on) override;
    void SetSFX(bool on) override;

private:
    const std::string* clipOf(SoundID id) const;
    void playExSfx(SoundID id, float pitch, float volume);
    void playBGM(SoundID id);
    void fadeToSwitches(float seconds);

    ClipAudio& audio_;
    Subscriptions subscriptions_;
};

}  // namespace zorvane
