#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/Audio.h"
#include "platform/ClipAudio.h"
#include "platform/desktop/SoundBank.h"

namespace zorvane {

class Mixer;

/// Plays the sound bank on the audio device, or stays silent when there is none.
class MixerAudio : public Audio, private ClipAudio {
public:
    /// When the device opens: at once, or when `OpenDevice` says, which lets a launch show its first frame
    /// sooner. What is asked for in the meantime is heard once it opens.
    enum class Opening { Now, Later };

    /// Throws `AssetError` when the bank or one of its sounds is missing.
    explicit MixerAudio(const Files& files, Opening opening = Opening::Now);
    ~MixerAudio() override;

    void OpenDevice();

    void PostEvent(std::string_view event) override;
    void SetParameter(std::string_view parameter, float value) override;
    void SetSwitch(std::string_view group, std::string_view value) override;
    ClipAudio& Clips() override { return *this; }

    /// Gives the device back for the length of the pause. The music carries on from where it was.
    void SetPaused(bool paused);

private:
    void PlayOnce(std::string_view clip, MixerGroup group, float pitch, float volume) override;
    void Loop(std::string_view clip) override;
    void FadeGroup(MixerGroup group, float volume, float seconds) override;

    void playEffect(Sound& sound);
    void playMusic(const Sound& music);
    void stopMusic(float fadeSeconds);
    /// Opens the device, gives it the volumes and takes the music up where it was.
    void resume();

    SoundBank bank_;
    std::map<MixerGroup, float> volumes_{{MixerGroup::Music, 1.0f}, {MixerGroup::Effects, 1.0f}};
    const Sound* music_ = nullptr;
    double resumeSeconds_ = 0;
    /// Null until the device opens, while paused, and on a machine without sound.
    std::unique_ptr<Mixer> mixer_;
    bool isOpened_ = false;
    bool isPaused_ = false;
    bool hasDevice_ = false;
    /// The effects asked for before the device opened.
    std::vector<Sound*> early_;
};

}  // namespace zorvane
