#include "board/PieceDestroyData.h"
#include "board/supply/PieceCollection.h"
#include "platform/Preferences.h"
#include "screens/dormant/lessons/ComboLessons.h"
#include "screens/dormant/lessons/MoveLessons.h"
#include "screens/dormant/lessons/TutorialColorMatch.h"
#include "screens/lessons/TutorialStep.h"
#include "shell/tuning/PrefabReference.h"
#include "support/MatchTest.h"

namespace zorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The lessons of the running game, the first-play one among them: with all of them done, the match makes
/// no overlay of its own.
constexpr int LiveLessonsDone = 2020;

class DormantLessons : public MatchTest {
protected:
    /// Clears and finished lessons, in the order they came.
    std::vector<std::string> journal;
    Subscriptions listening;
    Handle<TutorialUI> overlay;

    void SetUp() override {
        options.Prefs = {{"KEY_PRIVACY_POLICY", 1}, {"KEY_COMPLETED_TUTORIAL", LiveLessonsDone}};
        Arrange({});
        listening.Add(Events().OnPreDestroyPiece, [this](const PieceDestroyData&, float) {
            journal.emplace_back("clear");
        });
        listening.Add(Events().OnCompleteTutorialStep,
                      [this](TutorialStep step) { journal.emplace_back(NameOf(step)); });
    }

    /// An overlay that runs these ordered lessons one after another, the first after the usual idle time.
    template <class... Lessons>
    TutorialUI& Teach() {
        TutorialUI& made = Locator().PrefabRef->Tutorial.Instantiate(*Locator().RootCanvas);
        (made.AddStep(std::make_unique<Lessons>(made)), ...);
        made.Init();
        overlay = made;
        return made;
    }

    TutorialUI& TeachColorMatch() {
        TutorialUI& made = Locator().PrefabRef->Tutorial.Instantiate(*Locator().RootCanvas);
        made.AddDynamicStep(std::make_unique<TutorialColorMatch>(made));
        made.Init();
        overlay = made;
        return made;
    }

    /// Past the overlay's idle time, and past the fall of the pieces that the lesson lays out.
    void WaitForLesson() { game->Wait(overlay->IdleTime + 1.5f); }

    static int Mask() { return Locator().Prefs->GetInt("KEY_COMPLETED_TUTORIAL"); }
    bool Points() const { return overlay->Pointer().IsHandPlaying() && overlay->UI.ArrowLeft.IsActive(); }
    std::size_t LessonsLeft() const { return overlay->Controllers().size() + overlay->DynamicSteps().size(); }

    /// Slides the block in `cell` and plays the turn out.
    void SlideAt(Int2 cell, int columns) {
        game->Slide(cell, columns);
        ASSERT_TRUE(game->Settle());
    }
};

const BoardPicture slideBlockBoard = {
    "kk......", "........", "........", "........", "........", "........", "........", "........",
    "........", "........", "........", "........", "......A.", "..kk..AA", "..kk..kk", "bkkk..kk",
};
const BoardPicture hangingBlockBoard = {
    "..kkAkk.", "........", "........", "........", "........", "........", "........", "........",
    "........", "........", "........", "........", "........", "........", "..kk....", "kkkkB.kk",
};
const BoardPicture anyRow1Board = {
    "..kkAAbb", "....A..b", "........", "........", "........", "........", "........", "........",
    "........", "........", "........", "cddkk...", "c.kkE.kk", "ff.EE.ii", ".fkk.kki", "jjkk.kk.",
};
const BoardPicture colorMatchBoard = {
    "KKK.....", "........", "........", "........", "........", "........", "........", "........",
    "........", "........", "AA...KKB", "c.KKKddB", "cE.KKdfi", "EEjL.mfi", ".jjLmmNN", "OOpppKK.",
};

TEST_F(DormantLessons, BoardsAreLaidOutFromTheirTables) {
    const struct {
        std::string_view name;
        TutorialUI& (DormantLessons::*teach)();
        const BoardPicture& board;
    } cases[] = {
        {"slide block", &DormantLessons::Teach<TutorialSlideBlock>, slideBlockBoard},
        {"hanging block", &DormantLessons::Teach<TutorialHangingBlock>, hangingBlockBoard},
        {"any row", &DormantLessons::Teach<TutorialBlockAnyRow1>, anyRow1Board},
        {"colour match", &DormantLessons::TeachColorMatch, colorMatchBoard},
    };
    for (const auto& c : cases) {
        (this->*c.teach)();
        WaitForLesson();
        EXPECT_EQ(PictureOfBoard(), c.board) << c.name;
        EXPECT_TRUE(Stats().IgnoreSpawnPiece) << c.name;
        overlay->Object().Destroy();
        game->Step();
    }
}

TEST_F(DormantLessons, SlideBlockPointsAgainUntilTheCornerFillsTheGap) {
    TutorialUI& tutorial = Teach<TutorialSlideBlock, TutorialHangingBlock>();
    WaitForLesson();
    EXPECT_TRUE(tutorial.UI.TitleObject.Object().IsActive());
    EXPECT_EQ(tutorial.UI.TitleTxt.Text(), "Slide to move");
    EXPECT_TRUE(Points());

    game->Down({6.5f, 2.5f});
    game->Move({5.5f, 2.5f});
    EXPECT_FALSE(Points()) << "the hint steps aside during a move";
    game->Up({5.5f, 2.5f});
    ASSERT_TRUE(game->Settle());
    EXPECT_TRUE(Points()) << "one column short";
    EXPECT_THAT(journal, IsEmpty());

    SlideAt({5, 2}, -1);
    EXPECT_THAT(journal, ElementsAre("clear", "SlideBlock"));
    EXPECT_EQ(tutorial.IdleTime, 0.75f);
    EXPECT_EQ(Mask(), LiveLessonsDone | 1);
    EXPECT_EQ(tutorial.Controllers().size(), 1U);
}

TEST_F(DormantLessons, HangingBlockFallsIntoTheGapThatTheMoveLeaves) {
    TutorialUI& tutorial = Teach<TutorialHangingBlock, TutorialSlideBlock>();
    WaitForLesson();
    EXPECT_EQ(tutorial.UI.DescriptionTxt.Text(), "to END a turn.");

    // The block at the top is no lesson, and a touch that moves nothing brings the hint back.
    game->Down({4.5f, 15.5f});
    game->Move({3.8f, 15.5f});
    game->Up({3.8f, 15.5f});
    EXPECT_TRUE(Points());

    SlideAt({4, 0}, +1);
    EXPECT_THAT(journal, ElementsAre("clear", "MoveBlock"));
    EXPECT_EQ(tutorial.IdleTime, 2);
    EXPECT_EQ(PictureOfBoard(), (BoardPicture{"..kk.kk.", "..kk...."}));
}

TEST_F(DormantLessons, AnyRowEndsWithTheTurnOfItsCombo) {
    TutorialUI& tutorial = Teach<TutorialBlockAnyRow1, TutorialBlockAnyRow2>();
    WaitForLesson();
    EXPECT_EQ(tutorial.UI.TitleTxt.Text(), "To make Combos");
    EXPECT_TRUE(Points());

    game->Slide({3, 2}, +1);
    while (journal.empty()) game->Step();
    game->Wait(0.3f);
    EXPECT_FALSE(tutorial.UI.TitleObject.Object().IsActive()) << "faded at the first clear";
    EXPECT_EQ(Mask(), LiveLessonsDone) << "not before the end of the turn";
    ASSERT_TRUE(game->Settle());
    EXPECT_EQ(journal.back(), "MakeCombo");
    EXPECT_EQ(tutorial.IdleTime, 0.75f);
}

TEST_F(DormantLessons, AnyRowSecondPartFindsNoRowToClearAfterTheFirst) {
    TutorialUI& tutorial = Teach<TutorialBlockAnyRow1, TutorialBlockAnyRow2>();
    WaitForLesson();
    SlideAt({3, 2}, +1);
    ASSERT_EQ(journal.back(), "MakeCombo");
    journal.clear();

    WaitForLesson();
    EXPECT_EQ(tutorial.UI.TitleTxt.Text(), "Making Combo");
    SlideAt({1, 14}, +2);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(tutorial.Controllers().size(), 1U) << "the lesson waits for a clear that cannot come";
}

TEST_F(DormantLessons, AnyRowSecondPartSlidesTheTopPieceIntoAPreparedGap) {
    Arrange({
        "kkk.aaaa",
        "bbbbbb.b",
    });
    TutorialUI& tutorial = Teach<TutorialBlockAnyRow2>();
    WaitForLesson();
    EXPECT_TRUE(Points());

    SlideAt({1, 14}, +1);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_TRUE(Points()) << "one column short";

    SlideAt({2, 14}, +1);
    EXPECT_THAT(journal, ElementsAre("clear", "SlideBlockOnRow_2"));
    EXPECT_EQ(Mask(), LiveLessonsDone | 8);
    EXPECT_FALSE(overlay) << "no lesson left";
    (void)tutorial;
}

TEST_F(DormantLessons, ColorMatchBringsAHammerAndEndsAtTheClear) {
    std::vector<PiecePtr> spawned;
    listening.Add(Events().OnSpawnNextPieces, [&](std::span<const PiecePtr> pieces) {
        spawned.assign(pieces.begin(), pieces.end());
    });
    TutorialUI& tutorial = TeachColorMatch();
    WaitForLesson();
    EXPECT_TRUE(tutorial.UI.ColorMatchPopup.IsActive());
    EXPECT_FALSE(Points()) << "the popup explains first";
    tutorial.OnTutorialCloseBtnPopup();
    EXPECT_TRUE(Points());

    SlideAt({0, 5}, +3);
    EXPECT_THAT(journal, ElementsAre("clear", "Color_Match"));
    EXPECT_EQ(Mask(), LiveLessonsDone | 16);
    EXPECT_FALSE(Stats().IgnoreSpawnPiece);
    ASSERT_EQ(spawned.size(), 1U);
    EXPECT_TRUE(spawned[0]->Is(PieceMask::Shatter));
    EXPECT_EQ(spawned[0]->Position().x, 5);
}

TEST_F(DormantLessons, ColorMatchEndsOnceWhenAHammerComesFirst) {
    TutorialUI& tutorial = TeachColorMatch();
    WaitForLesson();
    const PieceData& hammer = *Locator().PrefabRef->SavedCollection->GetData(PieceMask::Shatter, PieceShape::P1x1);
    const PiecePtr pieces[] = {Piece::SpawnPiece(hammer, {7, 10}, CellLayerColor::COLOR1)};
    Events().OnSpawnNextPieces.Raise(pieces);
    EXPECT_THAT(journal, ElementsAre("Color_Match"));

    tutorial.OnTutorialCloseBtnPopup();
    SlideAt({0, 5}, +3);
    EXPECT_THAT(journal, ElementsAre("Color_Match", "clear"));
}

}  // namespace
}  // namespace zorvane
