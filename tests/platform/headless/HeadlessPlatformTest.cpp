/*
 * Checks the parts that let the game run without real devices: a platform that records what is
 * sent out, a clock moved by hand and a renderer that only counts.
 */
#include <gtest/gtest.h>

#include "platform/headless/CountingRenderer.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/TempDir.h"

namespace zorvane {
namespace {

TEST(HeadlessPlatform, RecordsWhatGoesOutInOrderAndHandsItOverOnce) {
    const TempDir dir;
    HeadlessPlatform headless({.DataDir = dir.Path()});
    const Platform& platform = headless.Get();

    platform.audio.SetSwitch("Combo", "Two");
    platform.device.PlayHaptic(Haptic::LightImpact);
    platform.audio.PostEvent("Clear");
    platform.device.Share("shot.png");

    // Four calls leave three items, because the switch is not an item itself but travels as a
    // parameter of the sound posted after it.
    const std::vector<OutboxItem> expected = {{OutboxKind::Haptic, "LightImpact"},
                                              {OutboxKind::Sound, "Clear", {{"Combo", "Two"}}},
                                              {OutboxKind::Link, "shot.png", {{"share", true}}}};
    EXPECT_EQ(headless.outbox.Take(), expected);
    EXPECT_TRUE(headless.outbox.Take().empty());
    EXPECT_EQ(NameOf(OutboxKind::Link), "link");
}

TEST(FixedClock, FramesAddUpWithoutDriftAndAShiftLeavesRealTimeAlone) {
    FixedClock clock(MakeDateTime(2026, 1, 6, 23, 59));
    // 3600 steps of a sixtieth are 60 seconds, and the comparison with midnight is exact, so
    // summed rounding errors would show.
    for (int frame = 0; frame < 3600; ++frame) clock.Advance(1.0 / 60);
    EXPECT_EQ(clock.Now(), MakeDateTime(2026, 1, 7));

    clock.Shift(-86400);
    EXPECT_EQ(clock.Now(), MakeDateTime(2026, 1, 6));
    EXPECT_NEAR(clock.RealTime(), 60, 1e-6);
}

TEST(CountingRenderer, AFrameIsEverythingUpToTheScreen) {
    CountingRenderer renderer;
    const TextureId target = renderer.CreateTexture(TextureKind::Target, {4, 4}, {});
    const DrawList list{.Vertices = std::vector<Vertex>(4), .Calls = std::vector<DrawCall>(2)};
    for (int frame = 0; frame < 2; ++frame) {
        // Drawing to a texture leaves the frame open and drawing to None closes it: 2 + 2 calls
        // and 4 + 4 vertices. The second round shows that counting starts afresh.
        renderer.Draw(list, target);
        renderer.Draw(list, TextureId::None);
        EXPECT_EQ(renderer.LastFrame().DrawCalls, 4);
        EXPECT_EQ(renderer.LastFrame().Vertices, 8);
    }
}

}  // namespace
}  // namespace zorvane
