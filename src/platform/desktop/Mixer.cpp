#include "platform/desktop/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "platform/SoundFormat.h"
#include "platform/desktop/Limiter.h"
#include "platform/desktop/MixerLibrary.h"

namespace zorvane {

namespace {

using SoundFormat::Channels;

const MixerLibrary& mix() {
    return MixerLibrary::Get();
}

constexpr int BufferFrames = 1024;
constexpr float BufferSeconds = float{BufferFrames} / SoundFormat::Rate;
/// SDL_mixer clips as it adds the voices up, so they play this much too quietly and the limiter makes it
/// good.
constexpr float Headroom = 4;
constexpr int ResumeFadeMilliseconds = 250;

constexpr int MusicVoices = 2;
constexpr int VoiceCount = 32;

constexpr MixerGroup groupOfVoice(int voice) {
    return voice < MusicVoices ? MixerGroup::Music : MixerGroup::Effects;
}

int toMixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

std::vector<std::int16_t> repitch(std::span<const std::int16_t> samples, float pitch) {
    const double stride = std::clamp(pitch, 0.125f, 8.0f);
    const std::size_t frames = samples.size() / Channels;
    std::vector<std::int16_t> result;
    for (double at = 0; at + 1 < frames; at += stride) {
        const auto frame = static_cast<std::size_t>(at);
        for (std::size_t i = frame * Channels; i < (frame + 1) * Channels; ++i) {
            const float sample = Lerp<float>(samples[i], samples[i + Channels], at - frame);
            result.push_back(static_cast<std::int16_t>(sample));
        }
    }
    return result;
}

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card ALSA would print a page of complaints ahead of our one line.
void hushAlsa() {
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    void* const setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setHandler)(ignoreComplaint);
}

/// A volume that the main thread aims and the audio thread moves.
class Fader {
public:
    float Volume() const { return volume_; }

    void Aim(float volume, float seconds) {
        step_ = seconds > 0 ? std::abs(volume - volume_) * BufferSeconds / seconds : 1;
        target_ = volume;
        if (seconds <= 0) volume_ = volume;
    }

    /// Moves on by one buffer. True when the volume is no longer what it was a buffer ago.
    bool Advance() {
        float from = volume_;
        const float step = step_;
        const float to = std::clamp<float>(target_, from - step, from + step);
        // A jump that the main thread has made in the meantime wins.
        volume_.compare_exchange_strong(from, to);
        return std::exchange(previous_, to) != to;
    }

private:
    std::atomic<float> volume_ = 1, target_ = 1, step_ = 1;
    float previous_ = 1;
};

class SdlMixer final : public Mixer {
public:
    SdlMixer() {
        mix().AllocateChannels(VoiceCount);
        for (int voice = 0; voice < VoiceCount; ++voice) {
            mix().GroupChannel(voice, static_cast<int>(groupOfVoice(voice)));
        }
        for (const auto& group : EnumNames<MixerGroup>) applyVolume(group.Value);
        mix().SetPostMix(finishBuffer, this);
    }

    ~SdlMixer() override {
        mix().HaltChannel(-1);
        mix().HaltMusic();
        mix().SetPostMix(nullptr, nullptr);
        music_.reset();
        mix().CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(std::span<std::int16_t> samples, MixerGroup group, float pitch, float volume) override {
        const int free = mix().GroupAvailable(static_cast<int>(group));
        if (free < 0) return;
        // The audio thread may be in the middle of the voice's last buffer; this waits for it.
        mix().HaltChannel(free);

        Voice& voice = voices_[free];
        if (pitch != 1) samples = voice.Repitched = repitch(samples, pitch);
        voice.Chunk = {.abuf = reinterpret_cast<Uint8*>(samples.data()),
                       .alen = static_cast<Uint32>(samples.size_bytes()),
                       .volume = static_cast<Uint8>(toMixerVolume(volume))};
        mix().PlayChannelTimed(free, &voice.Chunk, 0, /*for ever*/ -1);
    }

    void FadeGroup(MixerGroup group, float volume, float seconds) override {
        fader(group).Aim(volume, seconds);
        applyVolume(group);
    }

    void PlayMusic(const std::string& path, double fromSeconds) override {
        // Otherwise SDL_mixer would hold the frame up until a fade-out has ended.
        mix().HaltMusic();
        music_.reset(mix().LoadMUS(path.c_str()));
        const int fade = fromSeconds > 0 ? ResumeFadeMilliseconds : 0;
        if (!music_ || mix().FadeInMusicPos(music_.get(), /*for ever*/ -1, fade, fromSeconds) != 0) {
            Log::Error("Cannot play {}: {}", path, SDL_GetError());
        }
    }

    void StopMusic(float fadeSeconds) override { mix().FadeOutMusic(RoundToInt(fadeSeconds * 1000)); }

    double MusicSeconds() const override {
        return music_ ? std::max(mix().GetMusicPosition(music_.get()), 0.0) : 0;
    }

private:
    struct Voice {
        Mix_Chunk Chunk{};
        std::vector<std::int16_t> Repitched;
    };

    /// Runs on the audio thread.
    static void finishBuffer(void* self, Uint8* bytes, int size) {
        auto& mixer = *static_cast<SdlMixer*>(self);
        mixer.limiter_.Process({reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)});
        for (const auto& group : EnumNames<MixerGroup>) {
            if (mixer.fader(group.Value).Advance()) mixer.applyVolume(group.Value);
        }
    }

    void applyVolume(MixerGroup group) {
        const int volume = toMixerVolume(fader(group).Volume() / Headroom);
        if (group == MixerGroup::Music) mix().VolumeMusic(volume);
        for (int voice = 0; voice < VoiceCount; ++voice) {
            if (groupOfVoice(voice) == group) mix().Volume(voice, volume);
        }
    }

    Fader& fader(MixerGroup group) { return faders_[static_cast<int>(group)]; }

    std::array<Voice, VoiceCount> voices_;
    std::array<Fader, std::size(EnumNames<MixerGroup>)> faders_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, mix().FreeMusic};
    Limiter limiter_{Headroom};
};

}  // namespace

const MixerLibrary& MixerLibrary::Get() {
    static const MixerLibrary library;
    return library;
}

std::unique_ptr<Mixer> Mixer::Open() {
    if (!mix().IsUsable()) {
        Log::Warning("SDL_mixer cannot be loaded, so the game is silent");
        return nullptr;
    }
    hushAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && mix().OpenAudioDevice(SoundFormat::Rate, AUDIO_S16SYS, Channels, BufferFrames,
                                         /*default device*/ nullptr, /*allowed changes*/ 0) == 0) {
        return std::make_unique<SdlMixer>();
    }
    Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace zorvane
