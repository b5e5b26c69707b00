/*
 * Plays the popups of a running game through taps, strokes, typing and raised events, then reads
 * the outcome from the screen stack, the shown texts, the preferences, the outbox and the log.
 * Tests of the fixture begin with a match on screen, so ACTION is the bottom of the stack. Calling
 * Start again begins a new game on the same stored preferences, which is how the tests tell what
 * lasts from what doesn't. The address rule of the feedback form is checked at the end without a
 * game.
 */
#include <fstream>

#include "engine/ui/Text.h"
#include "ops/VeltraApp.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "screens/ScreenTest.h"
#include "screens/popups/PopupFeedback.h"
#include "screens/popups/PopupRate.h"
#include "screens/widgets/ToggleSlide.h"
#include "shell/save/SaveGameManager.h"

namespace zorvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class Popups : public ScreenTest {
protected:
    static constexpr std::string_view Address = "ann@example.org";
    // 51 units long, so it passes the rule that a message must be longer than 40.
    static constexpr std::string_view LongMessage = "The gum pieces sag too slowly for my taste, please.";

    /// Starts again with the shipped settings, and an address that takes feedback.
    void GiveFeedbackAnAddress() {
        std::string config = Locator().Host->files.ReadAsset("app_configs.ini");
        const std::string_view key = "[Feedback]\napi_endpoint =";
        // The value goes in straight after the equals sign, so the asset must hold the section
        // header and this key on adjacent lines, spelled exactly as in the key above.
        config.insert(config.find(key) + key.size(), " https://feedback.example/zorvane");
        std::ofstream(dataDir.Path("feedback.ini")) << config;
        // Both the file and this path have to be in place before Start, which begins the game that
        // uses them.
        options.Game.ConfigPath = dataDir.Path("feedback.ini");
        Start();
    }

    /// Fills in the open feedback form and sends it.
    void SendFeedback(std::string_view message) {
        // The form must already be open. Type names no field, so each field is tapped first to
        // receive the text.
        Tap({"Email"});
        game->Type(Address);
        Tap({"Message"});
        game->Type(message);
        Tap({"SEND"});
    }
};

TEST_F(Popups, ConsentIsAskedAtEveryStartUntilItIsAccepted) {
    Locator().Prefs->DeleteKey("KEY_PRIVACY_POLICY");
    Start();
    EXPECT_THAT(game->Buttons(), ElementsAre("ACCEPT"));
    // Going back is no consent: the next start still puts the notice over the match, and only the
    // tap on ACCEPT ends that.
    game->Back();
    Start();
    EXPECT_THAT(Stack(), ElementsAre(ACTION, POPUP_NOTICE));
    Tap({"ACCEPT"});
    Start();
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
}

TEST_F(Popups, TheConsentLinksOpenTheShippedPages) {
    Locator().Prefs->DeleteKey("KEY_PRIVACY_POLICY");
    Start();
    game->Wait(0.5f);
    auto& message = *Ui()[POPUP_NOTICE].Object().GetInChildren<LinkedText>();
    const UIFrame frame = message.Frame();
    for (const char* link : {"Terms of Service", "Privacy Policy"}) {
        // A link is a stretch of text and not a button, so its place is worked out from the caret.
        // Three characters in lies within the words and not at their edge, and rfind takes the
        // last mention if the phrase occurs more than once.
        const Float2 spot =
            frame.ToScreen * message.CaretAt(frame.Bounds, message.PlainText().rfind(link) + 3).Center();
        // A stroke that ends where it began is a tap at that point.
        Stroke(spot, spot);
    }
    EXPECT_THAT(Sent(OutboxKind::Link),
                ElementsAre(AllOf(StartsWith("file:///"), EndsWith("/pages/terms.html")),
                            EndsWith("/pages/privacy.html")));
}

TEST_F(Popups, TheSwitchesAreStoredAndShown) {
    Tap({"Settings", "Music", "Vibration"});
    // The first round reads the switches in the same game, the second after a restart. Music and
    // Vibration were each tapped once and Sound was left alone, so the expected values also show
    // that Music starts on and Vibration off.
    for (int run = 0; run < 2; ++run) {
        for (const auto& [name, on] : {std::pair("Music", false), {"Sound", true}, {"Vibration", true}}) {
            EXPECT_EQ(Ui()[POPUP_SETTING].Object().Find(name)->Get<ToggleSlide>()->IsActive(), on) << name;
        }
        Start();
        Tap({"Settings"});
    }
    // The last round left the settings open in a fresh game, so the version is read there.
    EXPECT_TRUE(Shows("Version 1.1.2(31)"));
}

TEST_F(Popups, HowToPlayComesToRestOnAPage) {
    Tap({"Settings", "HOW TO PLAY"});
    // Each drag starts from the page the one before it left. 60 to the left is too short to turn,
    // 200 to the right finds nothing before the first page, 80 turns one page, and 400 still turns
    // only one.
    const struct {
        float drag;
        const char* page;
    } steps[] = {{-60, "Slide"}, {200, "Slide"}, {-80, "Drop"}, {-400, "Combos"}, {80, "Drop"}};
    for (const auto& step : steps) {
        Stroke({500, 700}, {500 + step.drag, 700});
        game->Wait(1.2f);
        // Checks all three titles each time, so a strip resting between two pages would fail too.
        for (const std::string_view page : {"Slide", "Drop", "Combos"})
            EXPECT_EQ(Shows(page), page == step.page) << step.drag;
    }
    Tap({"Previous", "Previous"});
    EXPECT_TRUE(Shows("Gum"));
}

TEST_F(Popups, HomeAsksFirstAndPlayComesBack) {
    Tap({"Settings", "HOME", "CANCEL"});
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
    Tap({"Settings", "HOME", "OK"});
    EXPECT_THAT(Stack(), ElementsAre(MAIN_MENU));
    Tap({"PLAY"});
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
    EXPECT_TRUE(Stats().IsPlaying);
}

TEST_F(Popups, NoneOfAMatchsPopupsOutlivesIt) {
    // The two lists differ in one point: feedback and leaderboard open over the settings, while
    // the question about going home takes their place.
    const struct {
        std::initializer_list<std::string_view> taps;
        Types opened;
    } cases[] = {
        {{"Settings", "FEEDBACK"}, {ACTION, POPUP_SETTING, POPUP_FEEDBACK}},
        {{"Settings", "LEADERBOARD"}, {ACTION, POPUP_SETTING, POPUP_LEADERBOARD}},
        {{"Settings", "HOME"}, {ACTION, POPUP_YESNO}},
        {{"Levels", "Gum"}, {ACTION, POPUP_LEVEL_SELECT, POPUP_YESNO}},
    };
    for (const auto& each : cases) {
        Tap(each.taps);
        // Going on without these popups open would prove nothing, so the test stops here.
        ASSERT_EQ(Stack(), each.opened);
        // As when a going home that waited for the end of a turn comes while the player looks at a popup.
        Events().RequestStopPlayingAndGoHome.Raise();
        EXPECT_THAT(Stack(), ElementsAre(MAIN_MENU)) << each.taps.end()[-1];
        // Brings the match back, as the next case taps its buttons.
        Tap({"PLAY"});
        EXPECT_THAT(Stack(), ElementsAre(ACTION)) << each.taps.end()[-1];
    }
}

TEST_F(Popups, TheLevelPopupChangesTheModeOnlyOnceThePlayerAgrees) {
    Tap({"Levels", "Gum", "CANCEL"});
    EXPECT_EQ(Stats().GameMode, GameMode::Classic);
    // CANCEL closed only the question. The level popup is still open, so Gum is tapped without
    // Levels before it.
    Tap({"Gum", "OK"});
    EXPECT_EQ(Stats().GameMode, GameMode::Gum);
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
}

TEST_F(Popups, GameOverComparesWithTheRecordOfTheMode) {
    PlayerSaveData& saved = Locator().SaveGameMgr->SavedPack().SaveData;
    saved.SetHighScore(GameMode::Classic, 900);
    saved.SetHighScore(GameMode::Gum, 120);
    Stats().Score = 120;
    Ui().PushScene(POPUP_GAME_OVER);
    EXPECT_THAT(game->Texts(), testing::IsSupersetOf({"120", "High Score", "900"}));
    EXPECT_THAT(game->Buttons(), ElementsAre("Home", "REPLAY"));

    // The popup is still open from the first half, and pushing it again fills it anew. The score
    // of 120 only equals the Gum record of 120, yet it is shown as a new one, so a tie counts.
    Stats().GameMode = GameMode::Gum;
    Locator().Prefs->SetInt("Key_Unlock_Gum_Mode", 1);
    Ui().PushScene(POPUP_GAME_OVER);
    EXPECT_TRUE(Shows("New High Score"));
    Tap({"CLASSIC\nMODE"});
    EXPECT_EQ(Stats().GameMode, GameMode::Classic);
    // The change of mode also clears the score, and the case below needs that zero.
    EXPECT_EQ(Stats().Score, 0);

    // A first match that scored nothing sets no record.
    saved.SetHighScore(GameMode::Classic, 0);
    Ui().PushScene(POPUP_GAME_OVER);
    EXPECT_TRUE(Shows("High Score"));
    EXPECT_FALSE(Shows("New High Score"));
}

TEST_F(Popups, ALostMatchLeadsToAReplayOrHome) {
    const auto lose = [this] {
        // One drop a second, for at most 300 seconds of play. The bound makes a match that can't
        // be lost fail the check below instead of hanging.
        for (int second = 0; second < 300 && !Ui().FindScene(POPUP_GAME_OVER); ++second) {
            game->Tap("DROP");
            game->Wait(1);
        }
        EXPECT_THAT(Stack(), ElementsAre(ACTION, POPUP_GAME_OVER));
    };
    lose();
    Tap({"REPLAY"});
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
    EXPECT_TRUE(Stats().IsPlaying);
    lose();
    Tap({"Home"});
    EXPECT_THAT(Stack(), ElementsAre(MAIN_MENU));
}

TEST_F(Popups, ReplayWaitsForWhoeverAsksForARating) {
    std::function<void()> afterwards;
    // Takes the part of whoever asks for the rating: it keeps the callback and doesn't run it yet.
    // The subscription lasts as long as this variable.
    const auto heard = Events().OpenRatePopup.Subscribe([&](const auto& callback) { afterwards = callback; });
    Stats().Score = 120;
    Ui().PushScene(POPUP_GAME_OVER);
    Tap({"REPLAY"});
    // The old score is still there, so the new match has not begun. It begins only after the
    // callback has run.
    EXPECT_EQ(Stats().Score, 120);
    afterwards();
    game->Wait(0.5f);
    EXPECT_EQ(Stats().Score, 0);
}

TEST_F(Popups, APoorRatingLeadsToFeedbackAndAGoodOneToTheStore) {
    Ui().PushScene(POPUP_RATE);
    // Star5 is tapped while the rating from Star3 is still under way. The first tap counts, so the
    // log says 3 and a single RATING goes out.
    game->Tap("Star3");
    Tap({"Star5"});
    EXPECT_THAT(Stack(), ElementsAre(ACTION, POPUP_FEEDBACK));
    EXPECT_TRUE(log.Has("[FEEDBACK] rate = 3"));
    EXPECT_EQ(std::ranges::count(Sent(OutboxKind::Analytics), "RATING"), 1);

    game->Back();
    Ui().PushScene(POPUP_RATE);
    // Four stars is the lowest rating that leads to the store, three the highest seen here that
    // leads to feedback.
    Tap({"Star4"});
    EXPECT_THAT(Stack(), ElementsAre(ACTION));
    EXPECT_THAT(Sent(OutboxKind::Link), ElementsAre(EndsWith("/pages/store.html")));
}

TEST_F(Popups, ClosingTheRateWhileItsStarsGrowCancelsTheRating) {
    const struct {
        const char* how;
        std::function<void()> close;
    } closes[] = {{"close button", [this] { game->Tap("Close"); }}, {"back key", [this] { game->Back(); }}};
    for (const auto& [how, close] : closes) {
        // Two stars would lead to feedback and five to the store, so both ways out are shown to be
        // cancelled.
        for (const char* star : {"Star2", "Star5"}) {
            Ui().PushScene(POPUP_RATE);
            game->Tap(star);
            close();
            // Long enough for a rating that was not cancelled to show itself.
            game->Wait(0.5f);
            EXPECT_THAT(Stack(), ElementsAre(ACTION)) << how << ' ' << star;
            EXPECT_THAT(Sent(OutboxKind::Link), IsEmpty()) << how << ' ' << star;
        }
    }
    EXPECT_FALSE(log.Has("[FEEDBACK] rate"));

    Ui().PushScene(POPUP_RATE);
    for (int star = 1; star <= PopupRate::StarCount; ++star) {
        const SceneObject& button = *Ui()[POPUP_RATE].Object().Find("Star" + std::to_string(star));
        // A star that was growing when the popup closed must not still be filled when it opens
        // again.
        EXPECT_EQ(button.Find("ui/star")->Local.Scale, Float2(0, 0)) << star;
    }
    Tap({"Star1"});
    EXPECT_THAT(Stack(), ElementsAre(ACTION, POPUP_FEEDBACK));
    EXPECT_TRUE(log.Has("[FEEDBACK] rate = 1"));
}

TEST_F(Popups, FeedbackNeedsAnAddressAndMoreThanFortyUnits) {
    GiveFeedbackAnAddress();
    Tap({"Settings", "FEEDBACK", "SEND"});
    EXPECT_TRUE(Shows("Please input a valid email."));
    Tap({"OK", "Email"});
    game->Type("ann@example.org");
    Tap({"Message"});
    // Forty UTF-16 units, in fewer characters and more bytes.
    const std::string message = "<u>é😀" + std::string(34, 'x');
    game->Type(message);
    // The tag is shown as typed and not taken as markup.
    EXPECT_TRUE(Shows(message));
    Tap({"SEND"});
    EXPECT_TRUE(Shows("Message length should be longer than 40."));
    Tap({"OK", "Message"});
    // Typed after the text already in the field, this makes 41 units, the shortest length that is
    // sent.
    game->Type("!");
    Tap({"SEND"});
    EXPECT_THAT(Stack(), ElementsAre(ACTION, POPUP_SETTING));

    Tap({"FEEDBACK"});
    // A sent form keeps the address for next time and clears the message.
    EXPECT_TRUE(Shows("ann@example.org"));
    EXPECT_FALSE(Shows(message + "!"));
}

TEST_F(Popups, WithoutAnAddressFeedbackCannotBeSentAndKeepsItsText) {
    Tap({"Settings", "FEEDBACK"});
    SendFeedback(LongMessage);
    EXPECT_TRUE(Shows("Your feedback can't be sent!"));
    Tap({"OK"});
    EXPECT_THAT(Stack(), ElementsAre(ACTION, POPUP_SETTING, POPUP_FEEDBACK));
    EXPECT_TRUE(Shows(LongMessage));
    // Nothing is put aside for later, so the next start has nothing to send either.
    EXPECT_EQ(Locator().Prefs->GetString("PENDING_FEEDBACK"), "");
    Start();
    EXPECT_THAT(Sent(OutboxKind::Http), IsEmpty());
}

TEST_F(Popups, RatingAndFeedbackGoOnWithoutTheOperationsLibrary) {
    game->app.GetScene().Root().Find("VeltraApp")->Destroy();
    // Destroy takes effect with the next step, so the instance is looked at only after it.
    game->Step();
    ASSERT_EQ(VeltraApp::Instance, nullptr);
    Ui().PushScene(POPUP_RATE);
    Tap({"Star2"});
    EXPECT_THAT(Stack(), ElementsAre(ACTION, POPUP_FEEDBACK));
    SendFeedback(LongMessage);
    EXPECT_TRUE(Shows("Your feedback can't be sent!"));
}

TEST(EmailAddress, IsALocalPartAndANamedOrNumberedDomain) {
    // The last part of a name takes two to eight Latin letters, so abcdefgh passes while
    // abcdefghi, c and рф don't. Earlier parts take letters of other scripts, as in почта. A
    // numbered domain needs four groups: the last may run to six digits, but a first group of four
    // is refused.
    for (const char* good :
         {"a@b.co", "o'neil+x.y_z@mail-1.example.abcdefgh", "жук@почта.ru", "a@10.0.0.123456"}) {
        EXPECT_TRUE(PopupFeedback::IsValidEmail(good)) << good;
    }
    for (const char* bad :
         {"", "a@b", "@b.co", "a.@b.co", "a..b@c.co", "a b@c.co", "a@b@c.co", "a@.co", "a@b.c",
          "a@b.abcdefghi", "a@b.рф", "a@1.2.3", "a@1234.2.3.4", "a@b+c.co", "a@b.co ", "😀@b.co"}) {
        EXPECT_FALSE(PopupFeedback::IsValidEmail(bad)) << bad;
    }
}

}  // namespace

}  // namespace zorvane
