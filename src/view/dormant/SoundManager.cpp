/*
 * Answers the game's sound requests by playing clips, and fades the music and effects groups to
 * match the player's two switches. Init applies the current switches and then subscribes, and
 * Dispose drops the subscriptions. Both setters update the base class first, because the fade
 * reads the switches back through IsBGM and IsSFX.
 */
#include "view/dormant/SoundManager.h"

#include "platform/Audio.h"
#include "platform/ClipAudio.h"
#include "platform/Platform.h"
#include "shell/GameEvents.h"
#include "view/sound/SoundConfig.h"

namespace zorvane {
namespace {

constexpr float FadeTime = 1;

}  // namespace

SoundManager::SoundManager() : audio_(Global::Instance->Host->audio.Clips()) {}

void SoundManager::Init() {
    SoundManagerBase::Init();
    fadeToSwitches(0);

    GameEvents& gameE = *Global::Instance->GameE;
    subscriptions_.Add(gameE.RequestExPlaySFX, this, &SoundManager::playExSfx);
    // A plain request is played as an extended one with pitch 1 and volume 1.
    subscriptions_.Add(gameE.RequestPlaySFX, [this](SoundID id) { playExSfx(id, 1, 1); });
    subscriptions_.Add(gameE.RequestPlayBGM, this, &SoundManager::playBGM);
}

void SoundManager::SetBGM(bool on) {
    SoundManagerBase::SetBGM(on);
    fadeToSwitches(FadeTime);
}

void SoundManager::SetSFX(bool on) {
    SoundManagerBase::SetSFX(on);
    // On at once, so that the switch's own click is heard.
    fadeToSwitches(on ? 0 : FadeTime);
}

const std::string* SoundManager::clipOf(SoundID id) const {
    const auto index = static_cast<std::size_t>(id);
    // The pointer leads into the config's own list, and null stands for an id past its end, which
    // the callers pass over.
    return index < soundConfig().Clips.size() ? &soundConfig().Clips[index] : nullptr;
}

void SoundManager::playExSfx(SoundID id, float pitch, float volume) {
    if (const std::string* clip = clipOf(id)) audio_.PlayOnce(*clip, MixerGroup::Effects, pitch, volume);
}

void SoundManager::playBGM(SoundID id) {
    if (const std::string* clip = clipOf(id)) audio_.Loop(*clip);
}

void SoundManager::fadeToSwitches(float seconds) {
    const SoundConfig& config = soundConfig();
    // The row is the music switch and the column the effects switch: music on with effects off
    // picks [1][0], the FXOffSnapshot.
    const SoundConfig::Snapshot snapshots[2][2] = {{config.AllOffSnapshot, config.BGMOffSnapshot},
                                                   {config.FXOffSnapshot, config.AllOnSnapshot}};
    const SoundConfig::Snapshot mix = snapshots[IsBGM()][IsSFX()];
    audio_.FadeGroup(MixerGroup::Music, mix.Music, seconds);
    audio_.FadeGroup(MixerGroup::Effects, mix.Effects, seconds);
}

}  // namespace zorvane
