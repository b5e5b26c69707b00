/*
 * Checks the developer's menu: first that an ordinary game has none, then that its buttons change
 * the match, the save and the preferences. The fixture turns the menu on before the game starts
 * and opens its panel, so the tests can tap its buttons right away. What a tap did is read back
 * from the shared statistics, the stored data and the screen.
 */
#include <fmt/format.h>

#include "board/LevelManager.h"
#include "board/pieces/PieceData.h"
#include "board/supply/LevelData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "platform/Preferences.h"
#include "screens/ScreenTest.h"
#include "screens/debug/DebugMenuUI.h"
#include "screens/debug/Dropdown.h"
#include "shell/save/SaveGameManager.h"
#include "view/Layers.h"

namespace zorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using NoDebugMenu = ScreenTest;

TEST_F(NoDebugMenu, APlayersGameHasNone) {
    EXPECT_EQ(DebugMenuUI::Instance, nullptr);
    EXPECT_FALSE(Events().OnDebugLog.HasSubscribers());
    EXPECT_FALSE(Events().OnDebugId.HasSubscribers());
    EXPECT_THAT(game->Buttons(), Not(Contains("DBG")));
    EXPECT_EQ(game->app.GetScene().Root().Find("DebugMenu"), nullptr);
}

/// The game with the developer's menu kept, and its panel open.
class DebugMenu : public ScreenTest {
protected:
    void SetUp() override {
        // The option has to be set before Start(), and the base SetUp() is not called, as it would
        // start a game without the menu.
        options.Game.KeepDebugMenu = true;
        Start();
        Tap({"DBG"});
    }

    static DebugMenuUI& Menu() { return *DebugMenuUI::Instance; }
    static Dropdown& Pieces() { return *Menu().Object().GetInChildren<Dropdown>(); }
    static const std::string& LevelName() { return Locator().LevelMgr->CurrentLevel()->Name; }
};

TEST_F(DebugMenu, OpensOnTheMatchAndTellsHowItStands) {
    ASSERT_NE(DebugMenuUI::Instance, nullptr);
    EXPECT_TRUE(Shows("Turn 1"));
    EXPECT_TRUE(Shows(fmt::format("2:{}.3:{}.4:{}", Stats().NumberOfSpawn2Pieces,
                                  Stats().NumberOfSpawn3Pieces, Stats().NumberOfSpawn4Pieces)));
    EXPECT_TRUE(Shows("AVG Turn Score : 0"));
    EXPECT_TRUE(Shows("Level : " + LevelName()));
    EXPECT_TRUE(Shows("Collection : " + Locator().LevelMgr->CurrentLevel()->Collections.front().Name));

    Tap({"RESTART"});
    ASSERT_TRUE(game->Settle());
    EXPECT_TRUE(Shows("Level " + LevelName()));

    Tap({"CLOSE"});
    EXPECT_FALSE(Shows("Turn 1"));
    EXPECT_THAT(game->Buttons(), Contains("DBG"));
}

TEST_F(DebugMenu, CheatsChangeTheGame) {
    Preferences& prefs = *Locator().Prefs;
    // A reference, so the coins read after the taps are the new ones, while score and coins below
    // are copies from before them.
    PlayerSaveData& save = Locator().SaveGameMgr->SavedPack().SaveData;
    const int score = Stats().Score;
    const int coins = save.Coin();
    ASSERT_EQ(Stats().GameDifficult, GameDifficult::Newbie);

    Tap({"+200 SCORE", "+500 COINS", "RESET TUTORIAL", "+DIFFICULT", "+DIFFICULT"});
    EXPECT_EQ(Stats().Score, score + 200);
    EXPECT_EQ(save.Coin(), coins + 500);
    EXPECT_EQ(prefs.GetInt("Key_SaveCoin"), coins + 500);
    EXPECT_EQ(prefs.GetInt("KEY_COMPLETED_TUTORIAL"), 0);
    // Two taps on +DIFFICULT bring this count to 2.
    EXPECT_EQ(prefs.GetInt("KEY_OVER3000_POINT_COUNT"), 2);

    Tap({"SHARE SAVE"});
    EXPECT_THAT(Sent(OutboxKind::Link), ElementsAre(SaveGameManager::SaveGamePath()));
}

TEST_F(DebugMenu, OptionsFlipAndSayWhatTheNextTapDoes) {
    ASSERT_EQ(Stats().GameOption, GameOption::LockTop);
    // A label names what the tap will do, so it is the opposite of the present state: LockTop is
    // on and offers Disable. DragThrough is the label for GameOption::MoveThrough.
    Tap({"Disable LockTop", "Enable DragThrough"});
    EXPECT_EQ(Stats().GameOption, GameOption::MoveThrough);
    // The labels on screen break the line where the button's name has a space.
    EXPECT_TRUE(Shows("Enable\nLockTop"));
    EXPECT_TRUE(Shows("Disable\nDragThrough"));

    Tap({"Enable LockTop", "Disable DragThrough"});
    EXPECT_EQ(Stats().GameOption, GameOption::LockTop);
}

TEST_F(DebugMenu, TheModeButtonsStartANewMatchInThatMode) {
    Tap({"GUM"});
    ASSERT_TRUE(game->Settle());
    EXPECT_EQ(Stats().GameMode, GameMode::Gum);
    EXPECT_TRUE(Stats().IsPlaying);
    EXPECT_EQ(Stats().TurnNumber, 1);
    Tap({"CLASSIC"});
    ASSERT_TRUE(game->Settle());
    EXPECT_EQ(Stats().GameMode, GameMode::Classic);
}

TEST_F(DebugMenu, APieceChosenFromTheListIsAskedOfTheNextSpawn) {
    // Opened again, the list must still hold each piece once, or a later entry would name no piece.
    Tap({"CLOSE", "DBG"});
    const std::vector<std::string> names = Pieces().Options();
    // More than two entries make the first, the second and the last three different ones.
    ASSERT_GT(names.size(), 2u);
    EXPECT_EQ(std::ranges::count(names, names[1]), 1);

    // The closed list goes by its chosen entry, here the first, and a tap on it opens the rest.
    Tap({names[0]});
    ASSERT_TRUE(Pieces().IsOpen());
    SceneObject& list = *Pieces().Object().Find(Dropdown::ListName);
    EXPECT_EQ(list.Get<Canvas>()->Layer, SortingLayers::Overlay);
    Tap({names.back()});
    EXPECT_FALSE(Pieces().IsOpen());
    // Value() is an index from 0, so the last of 20 names gives 19.
    EXPECT_EQ(Pieces().Value(), std::ssize(names) - 1);

    Tap({"SPAWN"});
    // The choice is queued for the spawn to come.
    ASSERT_EQ(Stats().RequestSpawnPiece.size(), 1u);
    EXPECT_EQ(Stats().RequestSpawnPiece.front()->Name, names.back());
}

TEST_F(DebugMenu, LogsLinesAndShowsDebugObjectsOnRequest) {
    Events().OnDebugLog.Raise("first");
    Events().OnDebugLog.Raise("second");
    InputField& log = *Menu().Object().Find("DebugLog")->Get<InputField>();
    // Each line gets a semicolon in front, the first one too.
    EXPECT_EQ(log.GetText(), ";first;second");

    EXPECT_FALSE(Shows("RAW BLOCK DATA"));
    Tap({"BLOCK DATA"});
    EXPECT_TRUE(Shows("RAW BLOCK DATA"));
    Tap({"BLOCK DATA"});
    EXPECT_FALSE(Shows("RAW BLOCK DATA"));
}

TEST_F(DebugMenu, AFullLogMakesRoomForTheNewestLine) {
    const std::string line(1000, 'x');
    // Ten lines with their semicolons come to 10,010 characters, and ";last" adds 5.
    for (int i = 0; i < 10; ++i) Events().OnDebugLog.Raise(line);
    Events().OnDebugLog.Raise("last");
    const std::string& log = Menu().Object().Find("DebugLog")->Get<InputField>()->GetText();
    EXPECT_LE(log.size(), InputField::MaxLength);
    EXPECT_TRUE(log.ends_with(";last"));
    // Room is made at the front by whole lines; a cut inside a line would leave a start without
    // the semicolon.
    EXPECT_TRUE(log.starts_with(";x"));
}

}  // namespace
}  // namespace zorvane
