/*
 * Reads the bank's JSON into parameters, events and sounds, and reads the WAV files behind the
 * effects. The constructor takes the parameters first and then the events, and each event adds the
 * sounds it names to one shared table, so two events that name the same sound share its samples
 * and its quiet time. An effect's header is checked at this point, while its samples wait for
 * Load.
 */
#include "platform/desktop/SoundBank.h"

#include <SDL.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstring>
#include <memory>
#include <span>

#include "engine/base/Log.h"
#include "platform/Files.h"
#include "platform/SoundFormat.h"

namespace zorvane {

namespace {

using Json = nlohmann::json;
using Action = SoundBank::Event::Action;

constexpr std::string_view BankFile = "sound/bank.json";

SoundBank::Event readEvent(const Json& json, const Files& files, SoundBank::ByName<Sound>& sounds) {
    const auto find = [&](const std::string& name) {
        // Creates the entry on first use. A std::map never moves its entries, so the pointers that
        // events hold stay good as more sounds are added.
        Sound& sound = sounds[name];
        sound.Path = files.AssetPath("sound/" + name + ".wav");
        return &sound;
    };
    const auto load = [&](const std::string& name) {
        Sound* sound = find(name);
        sound->Check();
        return sound;
    };

    // The first key found decides, so "music" wins over "stopMusic". With none of the three keys,
    // "sound" is required and at() throws without it.
    if (json.contains("music")) return {.Does = Action::PlayMusic, .Plays = find(json["music"])};
    if (json.contains("stopMusic")) return {.Does = Action::StopMusic, .FadeSeconds = json["stopMusic"]};
    if (!json.contains("switch")) return {.Plays = load(json.at("sound"))};

    SoundBank::Event event{.Switch = json["switch"]};
    for (const auto& variant : json.at("sounds").items())
        event.Variants[variant.key()] = load(variant.value());
    if (event.Variants.empty()) throw AssetError("there are no sounds to switch between");
    // The map is sorted, so until a switch is set the first name plays: "grass" before "stone".
    event.Plays = event.Variants.begin()->second;
    return event;
}

}  // namespace

void Sound::Check() const {
    // The baker writes the plain form: the format, then the samples.
    std::array<std::uint8_t, 44> header{};
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(Path.c_str(), "rb"),
                                                                  SDL_RWclose);
    // The header is read as one item of 44 bytes, so a shorter file gives 0 and not a partial
    // count.
    if (!file || SDL_RWread(file.get(), header.data(), header.size(), 1) != 1) {
        throw AssetError(fmt::format("{}: {}", Path, file ? "too short for a sound" : SDL_GetError()));
    }
    const auto number = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        // The lowest byte comes first in the file, so the loop starts from the last: bytes 2, 1
        // give 1, then 1 * 256 + 2 = 258.
        for (int i = bytes - 1; i >= 0; --i) value = value << 8 | header[at + i];
        return value;
    };
    const auto text = [&](std::size_t at) {
        return std::string_view(reinterpret_cast<char*>(&header[at]), 4);
    };
    // The fixed offsets hold only for the plain form: a file with another chunk before "data" is
    // refused, and so is one without samples.
    if (text(0) != "RIFF" || text(8) != "WAVE" || text(12) != "fmt " || number(16, 4) != 16 ||
        number(20, 2) != 1 || number(22, 2) != SoundFormat::Channels || number(24, 4) != SoundFormat::Rate ||
        number(34, 2) != 16 || text(36) != "data" || number(40, 4) == 0) {
        throw AssetError(fmt::format("{}: not 16-bit stereo sound at {} Hz", Path, SoundFormat::Rate));
    }
}

bool Sound::Load() {
    // A failed load leaves this empty, so the next play tries the file again.
    if (!Samples.empty()) return true;

    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(Path.c_str(), &format, &bytes, &size)) {
        Log::Error("The sound {} cannot be read: {}", Path, SDL_GetError());
        return false;
    }
    // Takes the buffer before the format is tested, so that it is freed on the early return too.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (size == 0 || format.format != AUDIO_S16SYS || format.freq != SoundFormat::Rate ||
        format.channels != SoundFormat::Channels) {
        Log::Error("The sound {} is not 16-bit stereo sound at {} Hz", Path, SoundFormat::Rate);
        return false;
    }
    Samples.resize(size / sizeof(std::int16_t));
    std::memcpy(Samples.data(), bytes, std::span(Samples).size_bytes());
    return true;
}

SoundBank::SoundBank(const Files& files) {
    const std::string text = files.ReadAsset(BankFile);
    // Tracks the entry being read, for the message below: a bad event "jump" is reported as
    // "sound/bank.json: jump: " and the reason.
    std::string field = "top level";
    try {
        const Json bank = Json::parse(text);
        const Json& events = bank.at("events");
        for (const auto& parameter : bank.at("parameters").items()) {
            field = parameter.key();
            const auto group = EnumNamed<MixerGroup>(parameter.value().get<std::string>());
            if (!group) throw AssetError("there is no such group");
            Parameters[field] = *group;
        }
        for (const auto& event : events.items()) {
            field = event.key();
            Events[field] = readEvent(event.value(), files, Sounds);
        }
    } catch (const std::exception& error) {
        throw AssetError(fmt::format("{}: {}: {}", BankFile, field, error.what()));
    }
}

}  // namespace zorvane
