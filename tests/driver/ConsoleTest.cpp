/*
 * Drives a started game through text command lines and checks the JSON that comes back. The
 * fixture starts the game first and only then builds the console on it, and Run parses each
 * answer, so one that is not valid JSON fails its test with an exception. The tests also look past
 * the answers at the game itself: its frame counter, clock, button clicks and outbox.
 */
#include <nlohmann/json.hpp>

#include "driver/Console.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

namespace zorvane {
namespace {

using Json = nlohmann::json;

struct ConsoleTest : GameTest {
    void SetUp() override {
        Start();
        console.emplace(*game);
    }

    Json Run(std::string_view line) { return Json::parse(console->Run(line)); }
    Scene& GetScene() const { return game->app.GetScene(); }

    /// A button over the whole screen.
    Button& AddButton(std::string_view label) {
        SceneObject& object = GetScene().Root().AddChild("Cover");
        object.Add<Canvas>(Float2(100)).Layer = SortingLayer{255};
        object.Add<Text>(TextStyle{.Face = &GetScene().GetAssets().GetFont("text")}, label);
        return object.Add<Button>();
    }

    const Json ok{{"ok", true}};
    std::optional<Console> console;
};

TEST_F(ConsoleTest, ABadLineIsAnsweredWithAnErrorAndRunsNoFrame) {
    for (const char* line : {"", "jump", "\xFF\xC3", "step", "step -1", "step 1.5", "step 99999999999",
                             "step 1 2", "down 1", "move nan 1", "up 1e99 0", "tap", "tap \xFF", "type a",
                             "clock 1e30", "back now", "push NOWHERE", "shot a.png", "quit now"}) {
        const Json answer = Run(line);
        EXPECT_TRUE(answer["ok"] == false && answer["error"].is_string()) << line;
    }
    // The counter still stands at the one frame that was run before the bad lines. With 59 more,
    // 60 frames make one second, which is the second left over once the clock has gone back an
    // hour.
    EXPECT_EQ(GetScene().Time.Frame, 1);
    EXPECT_EQ(Run("  step\t59 \r"), ok);
    EXPECT_EQ(Run("clock -3600"), ok);
    EXPECT_EQ(game->platform.clock.Now(), MakeDateTime(2026, 1, 6, 9, 0, 1));
}

TEST_F(ConsoleTest, ALabelOfTwoLinesCanBeTappedFromOne) {
    int clicks = 0;
    AddButton("<u>NEW</u>\nGAME").Bind([&] { ++clicks; });
    EXPECT_EQ(Run("state")["buttons"], Json{"NEW\nGAME"});
    // The line break in the label is matched by a plain space, and also by a backslash followed by
    // an n.
    EXPECT_EQ(Run("tap NEW GAME"), ok);
    EXPECT_EQ(Run("tap NEW\\nGAME"), ok);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ConsoleTest, TheOutboxIsReadOnceWithItsTypesKept) {
    // Empties the outbox of whatever the start has put there, so that the next read holds just the
    // one item.
    Run("outbox");
    game->platform.outbox.Add(OutboxKind::Analytics, "a\xFF",
                              {{"n", std::int64_t{3}}, {"s", "3"}, {"b", true}});
    EXPECT_EQ(Run("outbox")["items"],
              Json::parse(
                  R"([{"kind": "analytics", "name": "a\ufffd", "params": {"n": 3, "s": "3", "b": true}}])"));
    EXPECT_EQ(Run("outbox")["items"], Json::array());
}

TEST_F(ConsoleTest, AGameThatQuitsIsClosedOnceAndCanStillBeLookedAt) {
    int pauses = 0;
    const Subscription listener = Events().OnApplicationPause.Subscribe([&](bool) { ++pauses; });
    // The posted call runs within the first of the 100 frames, so the count stops at 2.
    game->platform.mainQueue.Post([&] { GetScene().QuitRequested = true; });
    EXPECT_EQ(Run("step 100"), (Json{{"ok", true}, {"quit", true}}));
    EXPECT_EQ(GetScene().Time.Frame, 2);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(Run("resume")["error"], "the game has quit");
    EXPECT_EQ(Run("state")["ok"], true);
    EXPECT_FALSE(console->IsDone());
    EXPECT_EQ(Run("quit"), ok);
    EXPECT_TRUE(console->IsDone());
}

TEST_F(ConsoleTest, AFailureInsideTheGameEndsItButNotTheDriver) {
    AddButton("BREAK").Bind([&] { GetScene().GetAssets().GetSprite("nothing"); });
    EXPECT_THAT(Run("tap BREAK")["error"].get<std::string>(), testing::HasSubstr("nothing"));
    EXPECT_EQ(Run("step 1")["error"], "the game has quit");
}

}  // namespace
}  // namespace zorvane
