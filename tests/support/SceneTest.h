#pragma once

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace zorvane {

/// A fixture with an empty scene on the headless platform, and no game.
class SceneTest : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    explicit SceneTest(Int2 size = {400, 400}, Renderer* renderer = nullptr)
        : platform({.DataDir = dataDir.Path(), .Size = size, .Graphics = renderer}) {}

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Frame(1.0f / 60);
    }

    /// A callback that writes `line` into `heard`.
    auto Say(const std::string& line) {
        return [this, line](auto&&...) { heard.push_back(line); };
    }

    /// What was heard since the last call.
    Lines Heard() { return std::exchange(heard, {}); }

    LogCapture log;
    Lines heard;
    TempDir dataDir;
    HeadlessPlatform platform;
    Scene scene{platform.Get(), 1};
    SceneObject& root = scene.Root();
    SceneObject& object = root.AddChild("object");
};

MATCHER_P2(IsAt, x, y, "") {
    return Length(arg - Float2(x, y)) < 1e-3f;
}

}  // namespace zorvane
