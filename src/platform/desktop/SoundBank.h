#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ClipAudio.h"

namespace zorvane {

class Files;

/// One baked sound file.
struct Sound {
    std::string Path;
    /// Empty until `Load`: an effect is read when it is first played, and music is streamed.
    std::vector<std::int16_t> Samples;
    /// Until then, an event does not start it again.
    std::chrono::steady_clock::time_point QuietUntil;

    /// Reads no more than the file's header. Throws `AssetError` unless it is sound in the game's format.
    void Check() const;
    /// Reads the samples, once. False, with a line in the log, when the file cannot be used.
    bool Load();
};

/// The events, sounds and volume parameters of assets/sound/bank.json. Every sound is looked at as it is
/// read, so that a missing or damaged one stops the start; an effect's samples come into memory when it is
/// first played.
struct SoundBank {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Event {
        enum class Action { PlayEffect, PlayMusic, StopMusic };

        Action Does = Action::PlayEffect;
        Sound* Plays = nullptr;
        float FadeSeconds = 0;
        /// The switch group whose value chooses what the event plays from among the variants.
        std::string Switch;
        ByName<Sound*> Variants;
    };

    /// Throws `AssetError` when the bank or one of its sounds is missing or makes no sense.
    explicit SoundBank(const Files& files);
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    ByName<Sound> Sounds;
    ByName<Event> Events;
    ByName<MixerGroup> Parameters;
};

}  // namespace zorvane
