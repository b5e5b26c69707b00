#pragma once

#include <map>
#include <string>

#include "platform/Audio.h"
#include "platform/headless/Outbox.h"

namespace zorvane {

/// Puts each sound in the outbox, with the switches then in force as its parameters.
class HeadlessAudio final : public Audio {
public:
    explicit HeadlessAudio(Outbox& outbox) : outbox_(outbox) {}

    void PostEvent(std::string_view event) override {
        outbox_.Add(OutboxKind::Sound, event, {Switches.begin(), Switches.end()});
    }
    void SetParameter(std::string_view parameter, float value) override {
        Parameters[std::string(parameter)] = value;
    }
    void SetSwitch(std::string_view group, std::string_view value) override {
        Switches[std::string(group)] = value;
    }

    std::map<std::string, float> Parameters;
    std::map<std::string, std::string> Switches;

private:
    Outbox& outbox_;
};

}  // namespace zorvane
