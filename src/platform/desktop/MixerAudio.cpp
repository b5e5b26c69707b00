/*
 * Turns posted events and clip requests into calls on a Mixer that comes and goes. Names are
 * looked up in the bank, and an unknown event, clip or parameter costs a warning and nothing more.
 * The volumes, the current music and its position are kept here as well, so that resume can set up
 * a fresh mixer after a pause. Volume and music calls made while there is no mixer still update
 * that state.
 */
#include "platform/desktop/MixerAudio.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "platform/desktop/Mixer.h"

namespace zorvane {

namespace {

/// Copies of a sound that start closer together than this are heard as one that is too loud.
constexpr std::chrono::milliseconds RepeatGap{40};

template <class T>
T* lookUp(SoundBank::ByName<T>& table, std::string_view name) {
    const auto found = table.find(name);
    if (found != table.end()) return &found->second;
    Log::Warning("The sound bank has no \"{}\"", name);
    return nullptr;
}

}  // namespace

MixerAudio::MixerAudio(const Files& files, Opening opening) : bank_(files) {
    if (opening == Opening::Now) OpenDevice();
}

void MixerAudio::OpenDevice() {
    // Set before the queue is played below, or playEffect would put the effects back in it.
    if (std::exchange(isOpened_, true)) return;
    // During a pause it is tried when the pause ends.
    hasDevice_ = true;
    if (!isPaused_) {
        resume();
        hasDevice_ = mixer_ != nullptr;
    }
    for (Sound* sound : std::exchange(early_, {})) playEffect(*sound);
}

// Mixer is only declared in the header, and deleting one needs the whole type. Members go in
// reverse order, so the mixer is gone before the samples in bank_.
MixerAudio::~MixerAudio() = default;

void MixerAudio::PostEvent(std::string_view event) {
    using Action = SoundBank::Event::Action;
    const SoundBank::Event* posted = lookUp(bank_.Events, event);
    if (!posted) return;
    switch (posted->Does) {
        case Action::PlayEffect: return playEffect(*posted->Plays);
        case Action::PlayMusic: return playMusic(*posted->Plays);
        case Action::StopMusic: return stopMusic(posted->FadeSeconds);
    }
}

void MixerAudio::SetParameter(std::string_view parameter, float value) {
    // Parameters run from 0 to 100: 50 becomes 0.5, and FadeGroup clamps 150 to 1.
    if (const MixerGroup* group = lookUp(bank_.Parameters, parameter)) FadeGroup(*group, value / 100, 0);
}

void MixerAudio::SetSwitch(std::string_view group, std::string_view value) {
    for (auto& [name, event] : bank_.Events) {
        if (event.Switch != group) continue;
        if (Sound** variant = lookUp(event.Variants, value)) event.Plays = *variant;
    }
}

void MixerAudio::SetPaused(bool paused) {
    isPaused_ = paused;
    if (paused && mixer_) {
        // Read before the reset, which takes the position with it. A second pause finds no mixer
        // and leaves the saved position alone.
        resumeSeconds_ = mixer_->MusicSeconds();
        mixer_.reset();
    } else if (!paused && !mixer_ && hasDevice_) {
        resume();
    }
}

void MixerAudio::resume() {
    mixer_ = Mixer::Open();
    if (!mixer_) return;
    for (const auto& [group, volume] : volumes_) mixer_->FadeGroup(group, volume, 0);
    if (music_) mixer_->PlayMusic(music_->Path, resumeSeconds_);
}

void MixerAudio::PlayOnce(std::string_view clip, MixerGroup group, float pitch, float volume) {
    Sound* sound = lookUp(bank_.Sounds, clip);
    if (!sound || !mixer_ || !sound->Load()) return;
    mixer_->Play(sound->Samples, group, pitch, volume);
}

void MixerAudio::Loop(std::string_view clip) {
    if (const Sound* sound = lookUp(bank_.Sounds, clip)) playMusic(*sound);
}

void MixerAudio::FadeGroup(MixerGroup group, float volume, float seconds) {
    volumes_[group] = Clamp01(volume);
    if (mixer_) mixer_->FadeGroup(group, volumes_[group], seconds);
}

void MixerAudio::playEffect(Sound& sound) {
    constexpr std::size_t MostEarlyEffects = 8;
    if (!isOpened_) {
        if (early_.size() < MostEarlyEffects) early_.push_back(&sound);
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!mixer_ || now < sound.QuietUntil || !sound.Load()) return;
    // A dropped copy does not extend the gap: of starts asked for at 0, 30 and 45 ms, only the
    // second is dropped.
    sound.QuietUntil = now + RepeatGap;
    mixer_->Play(sound.Samples, MixerGroup::Effects, /*pitch*/ 1, /*volume*/ 1);
}

void MixerAudio::playMusic(const Sound& music) {
    // Entries of the bank's map do not move, so the address identifies the sound. Asking for the
    // current music again does not restart it.
    if (music_ == &music) return;
    music_ = &music;
    resumeSeconds_ = 0;
    if (mixer_) mixer_->PlayMusic(music.Path, 0);
}

void MixerAudio::stopMusic(float fadeSeconds) {
    music_ = nullptr;
    if (mixer_) mixer_->StopMusic(fadeSeconds);
}

}  // namespace zorvane
