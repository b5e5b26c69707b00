// Synthesises the sounds that assets/sound/ describes; the README there explains the descriptions.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "bake/sound/Score.h"

namespace zorvane {

namespace {

using Json = nlohmann::json;
using Path = std::filesystem::path;

/// Runs `work`, and puts `place` in front of the message of whatever it throws.
template <class Work>
auto within(const std::string& place, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        // Nested calls stack their places from the outside in, as in "music.json: theme: flute:
        // ...". The exception's original type is lost.
        throw std::runtime_error(place + ": " + error.what());
    }
}

Json readJson(const Path& file) {
    // A file that cannot be opened reads as empty input, which the parser rejects, so it is
    // reported with its path as well.
    return within(file.string(), [&] { return Json::parse(std::ifstream(file)); });
}

Instrument readInstrument(const Json& json) {
    Instrument instrument{.Attack = json.value("attack", 0.004f), .Release = json.value("release", 0.1f)};
    for (const Json& partial : json.value("partials", Json::array())) {
        instrument.Partials.push_back({partial.at(0), partial.at(1), partial.at(2)});
    }
    // A missing block leaves the struct's defaults, whose zero gain or interval switches the
    // effect off. A block that is there must have all its fields, since `at` throws for an absent
    // one.
    if (const auto noise = json.find("noise"); noise != json.end()) {
        instrument.Noise = {noise->at("gain"), noise->at("decay"), noise->at("resonance")};
    }
    if (const auto glide = json.find("glide"); glide != json.end()) {
        instrument.Glide = {glide->at("from"), glide->at("decay")};
    }
    if (const auto vibrato = json.find("vibrato"); vibrato != json.end()) {
        instrument.Vibrato = {vibrato->at("depth"), vibrato->at("hertz"), vibrato->at("decay")};
    }
    return instrument;
}

Score readScore(const Json& json, const Json& instruments) {
    Score score{.PeakDecibels = json.at("peak"),
                .Reverb = json.value("reverb", 0.0f),
                .ReverbSeconds = json.value("room", 0.7f),
                .Loops = json.value("loop", false)};
    // 0 dB is full scale, the largest sample the file can hold.
    if (score.PeakDecibels > 0) throw std::runtime_error("a peak above 0 dB would clip");

    const Phrases phrases = json.value("phrases", Phrases{});
    for (const Json& track : json.at("tracks")) {
        const std::string name = track.at("instrument");
        // The lookup happens inside `within`, so an unknown instrument is reported by name too.
        score.Tracks.push_back({.Voice = within(name, [&] { return readInstrument(instruments.at(name)); }),
                                .Part = ReadLine(track.at("notes"), phrases),
                                .StepSeconds = track.value("step", json.at("step").get<float>()),
                                .Gain = track.value("gain", 1.0f),
                                .Pan = track.value("pan", 0.0f)});
    }
    return score;
}

void writeFile(const Path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    // Flushing inside the test brings out errors, such as a full disk, that would otherwise pass
    // unnoticed when the stream closes.
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

// Writes one file, or for a sound with variants `name-0.wav`, `name-1.wav` and so on. Each variant
// is a copy of the whole description, so changes to one do not reach the next.
void bakeSound(const std::string& name, const Json& json, const Json& instruments, const Path& folder) {
    if (!json.contains("variants")) {
        return writeFile(folder / (name + ".wav"), readScore(json, instruments).Perform().EncodeWav());
    }
    int number = 0;
    for (const Json& phrases : json.at("variants")) {
        Json variant = json;
        // Without this the copy would still have variants, and the recursion would not end.
        variant.erase("variants");
        // Phrases of the same name are replaced and the others stay. If the sound has none, the
        // index creates a null value, which `update` turns into an object.
        variant["phrases"].update(phrases);
        bakeSound(name + "-" + std::to_string(number++), variant, instruments, folder);
    }
}

void bakeAll(const Path& source, const Path& baked) {
    std::filesystem::create_directories(baked);
    const Json instruments = readJson(source / "instruments.json");
    // Both lists write to the same folder, so a sound's name must be unique across them.
    for (const std::string file : {"effects.json", "music.json"}) {
        const Json sounds = readJson(source / file);
        for (const auto& sound : sounds.items()) {
            within(file + ": " + sound.key(),
                   [&] { bakeSound(sound.key(), sound.value(), instruments, baked); });
        }
    }
}

}  // namespace

}  // namespace zorvane

// Exits with 2 for wrong arguments and 1 for a failed bake. The first error ends the run, and
// files written before it stay.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: zorvane-bake-sound SOURCE_FOLDER BAKED_FOLDER\n";
        return 2;
    }
    try {
        zorvane::bakeAll(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
