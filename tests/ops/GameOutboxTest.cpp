/*
 * Plays the whole game against a loopback server to show that registration and feedback appear in
 * the outbox, while the password appears in neither outbox nor log. The constructor writes a
 * patched copy of the shipped configuration and plugs in the curl client, so requests reach the
 * server. The test then steps the game, collects what it sends and fills in the feedback form as a
 * player would.
 */
#include "platform/desktop/CurlHttp.h"
#include "platform/local/DiskFiles.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace zorvane {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

/// The whole game, with its backend on this machine.
class GameOutboxTest : public GameTest {
protected:
    GameOutboxTest() {
        DiskFiles files{dataDir.Path(), DiskFiles::Durability::SurvivesKill};
        std::string config = files.ReadAsset("app_configs.ini");
        const auto set = [&](const std::string& key, const std::string& value) {
            // The newline in the search keeps a key from matching the tail of a longer one, and
            // the + 1 steps over it. The key has to be present, on any line but the first.
            const std::size_t line = config.find('\n' + key + " =") + 1;
            config.replace(line, config.find('\n', line) - line, key + " = " + value);
        };
        set("vgs_root_api", server.Url("/v"));
        set("vgs_password", "sesame");
        // Both sections name their address alike; the feedback's comes last.
        const std::size_t feedback = config.find("[Feedback]");
        // Only the text up to '=' is replaced; whatever follows it stays on the line.
        config.replace(config.find("api_endpoint =", feedback), std::string("api_endpoint =").size(),
                       "api_endpoint = " + server.Url("/feedback"));
        files.Write("config.ini", config);
        options.Game.ConfigPath = dataDir.Path("config.ini");
        options.Platform.MakeHttp = MakeCurlHttp;
        server.Answer("/v/api/v1/users", {200, R"({"success":true,"result":{"veltra_id":"u-1"}})"});
        server.Answer("/feedback", {200});
    }

    /// Everything in the outbox so far, a line each: kind, name and the parameters.
    std::vector<std::string> outbox;
    // Take empties the platform's outbox, so the lines are gathered here and the password check at
    // the end covers all that was collected since the start.
    void Collect() {
        for (const OutboxItem& item : game->platform.outbox.Take()) {
            std::string& line = outbox.emplace_back(fmt::format("{} {}", NameOf(item.Kind), item.Name));
            for (const auto& [key, value] : TextsOf(item.Params)) line += ' ' + key + '=' + value;
        }
    }
    // Also matches a line collected before the call, so the text has to be specific to what is
    // awaited.
    bool UntilSent(std::string_view text) {
        return PollUntil(
            [&] {
                return std::ranges::any_of(
                    outbox, [&](const auto& line) { return line.find(text) != std::string::npos; });
            },
            [&] {
                game->Step();
                Collect();
            });
    }

    LoopbackServer server;
};

TEST_F(GameOutboxTest, RegistrationAndFeedbackShowInTheOutboxWithoutTheirCredentials) {
    Start();
    ASSERT_TRUE(UntilSent("analytics VGS_RegisterUserSuccess"));
    EXPECT_THAT(outbox, Contains(AllOf(HasSubstr("http post url=" + server.Url("/v/api/v1/users")),
                                       HasSubstr("body={"))));
    EXPECT_THAT(outbox, Contains("http answer url=" + server.Url("/v/api/v1/users") + " status=200 error="));

    ASSERT_TRUE(game->Tap("Settings"));
    game->Wait(1);
    ASSERT_TRUE(game->Tap("FEEDBACK"));
    game->Wait(1);
    ASSERT_TRUE(game->Tap("Email"));
    game->Type("me@example.org");
    ASSERT_TRUE(game->Tap("Message"));
    game->Type("The rows clear beautifully, but I would like a darker theme at night.");
    ASSERT_TRUE(game->Tap("SEND"));
    ASSERT_TRUE(UntilSent("http answer url=" + server.Url("/feedback")));
    EXPECT_THAT(outbox, Contains(AllOf(StartsWith("http post url=" + server.Url("/feedback")),
                                       HasSubstr(R"("email":"me@example.org","feedback":"The rows clear)"))));
    ASSERT_EQ(server.Requests("/feedback").size(), 1u);

    // Checked last, once both requests have been answered, so that it covers what each of them
    // left behind.
    EXPECT_THAT(outbox, Not(Contains(HasSubstr("sesame"))));
    EXPECT_FALSE(log.Has("sesame"));
    EXPECT_FALSE(log.Has("Basic "));
}

}  // namespace
}  // namespace zorvane
