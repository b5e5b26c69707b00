#pragma once

#include <fmt/core.h>

#include "screens/stack/UIManager.h"
#include "support/GameTest.h"

namespace zorvane {

/// The real game, and ways to see what its services send out.
class ServiceTest : public GameTest {
protected:
    using Lines = std::vector<std::string>;

    /// Empties the outbox. Each item of that kind is a line: its name, and "key=value" for each parameter.
    Lines Sent(OutboxKind kind) {
        Lines lines;
        for (const OutboxItem& item : game->platform.outbox.Take()) {
            if (item.Kind != kind) continue;
            std::string& line = lines.emplace_back(item.Name);
            for (const auto& param : item.Params) {
                std::visit([&](const auto& value) { line += fmt::format(" {}={}", param.first, value); },
                           param.second);
            }
        }
        return lines;
    }

    /// Moves the wall clock, and lets a frame see it.
    void Pass(std::chrono::seconds time) {
        game->platform.clock.Shift(static_cast<double>(time.count()));
        game->Step();
    }

    Preferences& Prefs() { return game->platform.preferences; }
    static bool IsOpen(SceneType type) { return Locator().UIMgr->FindScene(type) != nullptr; }
};

}  // namespace zorvane
