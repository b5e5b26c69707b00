#pragma once

#include "engine/scene/Scene.h"
#include "screens/stack/UIManager.h"
#include "support/GameTest.h"

namespace zorvane {

/// A running match, with the means to look at its screens.
class ScreenTest : public GameTest {
protected:
    using enum SceneType;
    using Types = std::vector<SceneType>;

    void SetUp() override { Start(); }

    static UIManager& Ui() { return *Locator().UIMgr; }

    static Types Stack() {
        Types types;
        for (const SceneBase* scene : Ui().ActiveScenes()) types.push_back(scene->Type);
        return types;
    }

    bool Shows(std::string_view text) const { return std::ranges::count(game->Texts(), text) > 0; }

    /// Taps each in turn, leaving a popup the time to open.
    void Tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            EXPECT_TRUE(game->Tap(name)) << name;
            game->Wait(0.5f);
        }
    }

    /// The names of what went out since the last call.
    std::vector<std::string> Sent(OutboxKind kind) {
        std::vector<std::string> names;
        for (const OutboxItem& item : game->platform.outbox.Take()) {
            if (item.Kind == kind) names.push_back(item.Name);
        }
        return names;
    }

    /// A finger that goes from one pixel to another.
    void Stroke(Float2 from, Float2 to) {
        game->platform.input.Press(from);
        game->Step();
        game->platform.input.Move(to);
        game->Step();
        game->platform.input.Release(to);
        game->Step();
    }
};

}  // namespace zorvane
