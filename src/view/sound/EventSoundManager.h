#pragma once

#include "engine/base/Event.h"
#include "platform/Platform.h"
#include "view/sound/SoundManagerBase.h"

namespace zorvane {

/// Turns the cues requested on the bus into the sound bank's events. The switches only set two volumes: cues
/// are posted whether they can be heard or not.
class EventSoundManager : public SoundManagerBase {
public:
    void Init() override;
    void Dispose() { subscriptions_.Clear(); }

    void SetBGM(bool on) override;
    void SetSFX(bool on) override;

private:
    void applyVolumes();

    Audio& audio_ = Global::Instance->Host->audio;
    Subscriptions subscriptions_;
};

}  // namespace zorvane
