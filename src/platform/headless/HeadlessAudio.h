/*
 * Records what is asked of the audio and plays nothing. Events and clips go to the outbox as they
 * come, while parameters and switches are only stored in public maps, where a later value replaces
 * an earlier one.
 */
#pragma once

#include <map>
#include <string>

#include "platform/Audio.h"
#include "platform/ClipAudio.h"
#include "platform/headless/Outbox.h"

namespace zorvane {

/// Puts each sound in the outbox, with the switches then in force as its parameters. Clips go there too,
/// as "PlayOnce", "Loop" and "FadeGroup" with their arguments.
class HeadlessAudio final : public Audio, private ClipAudio {
public:
    // Held by reference, so the outbox must outlive this object.
    explicit HeadlessAudio(Outbox& outbox) : outbox_(outbox) {}

    void PostEvent(std::string_view event) override {
        // Takes the switches as they are now; a later SetSwitch does not alter this entry.
        outbox_.Add(OutboxKind::Sound, event, {Switches.begin(), Switches.end()});
    }
    void SetParameter(std::string_view parameter, float value) override {
        // Stored as given: 50 stays 50, where MixerAudio would turn it into 0.5.
        Parameters[std::string(parameter)] = value;
    }
    void SetSwitch(std::string_view group, std::string_view value) override {
        Switches[std::string(group)] = value;
    }
    ClipAudio& Clips() override { return *this; }

    std::map<std::string, float> Parameters;
    std::map<std::string, std::string> Switches;

private:
    void PlayOnce(std::string_view clip, MixerGroup group, float pitch, float volume) override {
        // Widening a float keeps its rounding: 0.5 stays exact, but 0.1 is noted as about
        // 0.1000000015.
        outbox_.Add(OutboxKind::Sound, "PlayOnce",
                    {{"clip", std::string(clip)},
                     {"group", std::string(NameOf(group))},
                     {"pitch", double{pitch}},
                     {"volume", double{volume}}});
    }
    void Loop(std::string_view clip) override {
        outbox_.Add(OutboxKind::Sound, "Loop", {{"clip", std::string(clip)}});
    }
    void FadeGroup(MixerGroup group, float volume, float seconds) override {
        outbox_.Add(OutboxKind::Sound, "FadeGroup",
                    {{"group", std::string(NameOf(group))},
                     {"volume", double{volume}},
                     {"seconds", double{seconds}}});
    }

    Outbox& outbox_;
};

}  // namespace zorvane
