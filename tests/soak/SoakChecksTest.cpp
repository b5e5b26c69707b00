/*
 * Tests the checks of the soak run by giving them sound states and broken ones. `Checks` looks at
 * the board, the save file and the match in play, LeakWatch compares counts from visit to visit,
 * and DiskFacts compares what was stored before and after. A check returns nothing when it finds
 * no fault and a text that names the fault otherwise, so the tests look for a phrase in it.
 */
#include <filesystem>
#include <fstream>

#include "board/supply/PieceCollection.h"
#include "shell/tuning/PrefabReference.h"
#include "soak/Checks.h"
#include "soak/DiskFacts.h"
#include "soak/Footprint.h"
#include "support/MatchTest.h"

namespace zorvane {
namespace {

using testing::HasSubstr;
using testing::Optional;

class SoakChecks : public MatchTest {
protected:
    /// A piece that the board holds but that nothing saved.
    static PiecePtr SpawnUnsaved(Int2 cell) {
        return Piece::SpawnPiece(
            *Locator().PrefabRef->SavedCollection->GetData(PieceMask::Normal, PieceShape::P1x1), cell,
            CellLayerColor::COLOR1);
    }
};

TEST_F(SoakChecks, ASoundBoardPassesAndAFloatingPieceDoesNot) {
    Arrange({"...a....", "bbbac..."});
    EXPECT_EQ(Checks::Board(), std::nullopt);
    EXPECT_EQ(Checks::SaveFile(), std::nullopt);
    EXPECT_EQ(Checks::WayOn(*game), std::nullopt);

    // The lower row is empty, so nothing holds up the two cells of a.
    Arrange({"aa......", "........"});
    EXPECT_THAT(Checks::Board(), Optional(HasSubstr("floats")));
}

TEST_F(SoakChecks, ASaveFileThatLagsBehindTheBoardIsCaught) {
    Arrange({"bbb....."});
    const PiecePtr extra = SpawnUnsaved({5, 0});
    EXPECT_THAT(Checks::SaveFile(), Optional(HasSubstr("lacks the Normal P1x1 at (5, 0)")));

    // The piece needs its own save entry before the file is written, or the new file would lack it
    // as well.
    extra->CreateSave();
    Locator().SaveGameMgr->DoSaveGame();
    EXPECT_EQ(Checks::SaveFile(), std::nullopt);
    // Changed after the file was written, so the file still says 0.
    Stats().Score = 40;
    EXPECT_THAT(Checks::SaveFile(), Optional(HasSubstr("the score 0, the match 40")));
}

TEST_F(SoakChecks, OnlyGrowthOnEveryVisitCountsAsALeak) {
    Arrange({"bbb....."});
    LeakWatch watch;
    Event<> heard;
    std::vector<Subscription> held;
    EXPECT_EQ(watch.Visit(), std::nullopt);
    held.push_back(heard.Subscribe([] {}));
    EXPECT_EQ(watch.Visit(), std::nullopt) << "a pooled object subscribes when it is first used";
    // A visit without growth starts the count again. If `Proof` were 3, the loop below would make
    // two growing visits that pass, and the one after it, the third in a row, would be reported.
    EXPECT_EQ(watch.Visit(), std::nullopt);
    for (int visit = 1; visit < LeakWatch::Proof; ++visit) {
        held.push_back(heard.Subscribe([] {}));
        EXPECT_EQ(watch.Visit(), std::nullopt);
    }
    held.push_back(heard.Subscribe([] {}));
    EXPECT_THAT(watch.Visit(), Optional(HasSubstr("the subscriptions grew")));
}

TEST(SoakDiskFacts, DamageAndLossAreToldApart) {
    TempDir folder;
    EXPECT_EQ(DiskFacts::Damage(folder.Path()), std::nullopt) << "a folder with nothing yet is sound";
    // Six bytes of value 1 stand where a save should be: a file that is present but unreadable,
    // unlike the empty folder above.
    std::ofstream(folder.Path("playerSave.save"), std::ios::binary) << std::string(6, '\1');
    EXPECT_THAT(DiskFacts::Damage(folder.Path()), Optional(HasSubstr("playerSave.save is damaged")));

    const DiskFacts before{
        .HighScore = 90, .GumHighScore = 40, .Sessions = 3, .Lessons = 6, .HasAccepted = true};
    struct Case {
        const char* name;
        DiskFacts after;
        const char* lost;
    };
    // The values follow the order of the fields above: high score, gum high score, sessions,
    // lessons, notice. An equal value is no loss, and a null `lost` expects none.
    const Case cases[] = {
        {"more of everything", {95, 40, 4, 7, true}, nullptr},
        {"a lower high score", {80, 40, 3, 6, true}, "the high score went from 90 to 80"},
        {"a lower gum high score", {90, 0, 3, 6, true}, "the gum high score"},
        {"fewer sessions", {90, 40, 2, 6, true}, "sessions"},
        {"a lesson forgotten", {90, 40, 3, 5, true}, "lessons"},
        {"the notice forgotten", {90, 40, 3, 6, false}, "notice"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto lost = before.LostIn(test.after);
        if (test.lost) {
            EXPECT_THAT(lost, Optional(HasSubstr(test.lost)));
        } else {
            EXPECT_EQ(lost, std::nullopt);
        }
        // Facts written as a line must read back as the same facts, with the notice both set and
        // unset.
        EXPECT_EQ(DiskFacts::FromLine(test.after.Line()), test.after);
    }
}

}  // namespace
}  // namespace zorvane
