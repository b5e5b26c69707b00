#include "platform/desktop/SoundBank.h"

#include <SDL.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <memory>
#include <span>

#include "platform/Files.h"
#include "platform/SoundFormat.h"

namespace zorvane {

namespace {

using Json = nlohmann::json;
using Action = SoundBank::Event::Action;

constexpr std::string_view BankFile = "sound/bank.json";

SoundBank::Event readEvent(const Json& json, const Files& files, SoundBank::ByName<Sound>& sounds) {
    const auto find = [&](const std::string& name) {
        Sound& sound = sounds[name];
        sound.Path = files.AssetPath("sound/" + name + ".wav");
        return &sound;
    };
    const auto load = [&](const std::string& name) {
        Sound* sound = find(name);
        sound->Load();
        return sound;
    };

    if (json.contains("music")) return {.Does = Action::PlayMusic, .Plays = find(json["music"])};
    if (json.contains("stopMusic")) return {.Does = Action::StopMusic, .FadeSeconds = json["stopMusic"]};
    if (!json.contains("switch")) return {.Plays = load(json.at("sound"))};

    SoundBank::Event event{.Switch = json["switch"]};
    for (const auto& variant : json.at("sounds").items())
        event.Variants[variant.key()] = load(variant.value());
    if (event.Variants.empty()) throw AssetError("there are no sounds to switch between");
    event.Plays = event.Variants.begin()->second;
    return event;
}

}  // namespace

void Sound::Load() {
    if (!Samples.empty()) return;

    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(Path.c_str(), &format, &bytes, &size)) {
        throw AssetError(fmt::format("{}: {}", Path, SDL_GetError()));
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    if (size == 0 || format.format != AUDIO_S16SYS || format.freq != SoundFormat::Rate ||
        format.channels != SoundFormat::Channels) {
        throw AssetError(fmt::format("{}: not 16-bit stereo sound at {} Hz", Path, SoundFormat::Rate));
    }
    Samples.resize(size / sizeof(std::int16_t));
    std::memcpy(Samples.data(), bytes, std::span(Samples).size_bytes());
}

SoundBank::SoundBank(const Files& files) {
    const std::string text = files.ReadAsset(BankFile);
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
