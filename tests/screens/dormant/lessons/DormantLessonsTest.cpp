/*
 * Plays tutorial lessons on a real match and checks the boards they lay out, the hints they show
 * and the moment they end. Each test builds an overlay with the lessons it wants, waits out the
 * idle time, slides pieces by cell and then reads the board, the stored mask and the journal. The
 * journal is filled by event subscriptions made in SetUp, so it shows whether a lesson ended
 * before or after a clear. Cells count from the bottom left, while board pictures are written from
 * the top row down.
 */
#include "board/PieceDestroyData.h"
#include "board/supply/PieceCollection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"
#include "screens/dormant/lessons/ComboLessons.h"
#include "screens/dormant/lessons/MoveLessons.h"
#include "screens/dormant/lessons/TutorialColorMatch.h"
#include "screens/lessons/TutorialStep.h"
#include "screens/widgets/CanvasFadeIn.h"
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
public:
    /// Clears and finished lessons, in the order they came.
    std::vector<std::string> journal;
    Subscriptions listening;
    Handle<TutorialUI> overlay;

    void SetUp() override {
        options.Prefs = {{"KEY_PRIVACY_POLICY", 1}, {"KEY_COMPLETED_TUTORIAL", LiveLessonsDone}};
        Arrange({});
        // One clear adds one entry even when it takes several rows, so the entries do not count
        // rows.
        listening.Add(Events().OnPreDestroyPiece,
                      [this](const PieceDestroyData&, float) { journal.emplace_back("clear"); });
        listening.Add(Events().OnCompleteTutorialStep,
                      [this](TutorialStep step) { journal.emplace_back(NameOf(step)); });
    }

    /// An overlay that runs these ordered lessons one after another, the first after the usual idle time.
    template <class... Lessons>
    TutorialUI& Teach() {
        // The fold below adds the steps from left to right, so the order of the template arguments
        // is the order of the lessons. Init runs once they are all in.
        TutorialUI& made = Locator().PrefabRef->Tutorial.Instantiate(*Locator().RootCanvas);
        (made.AddStep(std::make_unique<Lessons>(made)), ...);
        made.Init();
        // The handle turns empty when the overlay is destroyed, which lets a test see that it has
        // gone.
        overlay = made;
        return made;
    }

    // This lesson goes in as a dynamic step. The signature matches that of Teach, so that one
    // table can point to both.
    TutorialUI& TeachColorMatch() {
        TutorialUI& made = Locator().PrefabRef->Tutorial.Instantiate(*Locator().RootCanvas);
        made.AddDynamicStep(std::make_unique<TutorialColorMatch>(made));
        made.Init();
        overlay = made;
        return made;
    }

    /// Past the overlay's idle time, and past the fall of the pieces that the lesson lays out.
    void WaitForLesson() { game->Wait(overlay->IdleTime + 1.5f); }

    /// Where that sprite is shown.
    std::vector<Float2> Shown(const Sprite* sprite) const {
        std::vector<Float2> places;
        game->app.GetScene().ForEachLive([&](Component& component) {
            const auto* renderer = dynamic_cast<SpriteRenderer*>(&component);
            // A renderer that is switched off, itself or through a parent, does not count as
            // showing the sprite.
            if (renderer && renderer->Image == sprite && renderer->Object().IsActiveInTree()) {
                places.push_back(renderer->Object().Position());
            }
        });
        return places;
    }

    static int Mask() { return Locator().Prefs->GetInt("KEY_COMPLETED_TUTORIAL"); }
    bool Points() const { return overlay->Pointer().IsHandPlaying() && overlay->UI.ArrowLeft.IsActive(); }

    /// Seconds of play until `done` holds, ten at most.
    template <class Done>
    float SecondsUntil(Done done) {
        // Running out of frames is no failure here: the result is then just the full ten seconds,
        // so callers must check the condition or the number themselves.
        int frames = 0;
        for (; !done() && frames < 600; ++frames) game->Step();
        return frames * Harness::FrameTime;
    }

    /// Slides the block in `cell` and plays the turn out.
    void SlideAt(Int2 cell, int columns) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        game->Slide(cell, columns);
        ASSERT_TRUE(game->Settle());
    }
};

/// The whole height of the board: `top` under the ceiling, `bottom` on the floor, empty rows between.
BoardPicture fullHeight(BoardPicture top, const BoardPicture& bottom) {
    // The board has 16 rows. With one row on top and four at the bottom, the top grows to 12 rows,
    // 11 of them empty.
    top.resize(16 - bottom.size(), "........");
    top.insert(top.end(), bottom.begin(), bottom.end());
    return top;
}

// clang-format off
const BoardPicture slideBlockBoard = fullHeight(
    {"kk......"},
    {"......A.",
     "..kk..AA",
     "..kk..kk",
     "bkkk..kk"});
const BoardPicture hangingBlockBoard = fullHeight(
    {"..kkAkk."},
    {"..kk....",
     "kkkkB.kk"});
const BoardPicture anyRow1Board = fullHeight(
    {"..kkAAbb",
     "....A..b"},
    {"cddkk...",
     "c.kkE.kk",
     "ff.EE.ii",
     ".fkk.kki",
     "jjkk.kk."});
const BoardPicture colorMatchBoard = fullHeight(
    {"KKK....."},
    {"AA...KKB",
     "c.KKKddB",
     "cE.KKdfi",
     "EEjL.mfi",
     ".jjLmmNN",
     "OOpppKK."});
// clang-format on

TEST_F(DormantLessons, BoardsAreLaidOutFromTheirTables) {
    // clang-format off
    const struct {
        std::string_view name;
        TutorialUI& (DormantLessons::*teach)();
        const BoardPicture& board;
        // A pointer to a member, since the sprite can only be read from the overlay that the row's
        // own teach function makes.
        const Sprite* TutorialUI::Parts::*highlight;
        Float2 target;
    } cases[] = {
        {"slide block", &DormantLessons::Teach<TutorialSlideBlock>, slideBlockBoard,
         &TutorialUI::Parts::HighlightL1, {4, 0}},
        {"hanging block", &DormantLessons::Teach<TutorialHangingBlock>, hangingBlockBoard,
         &TutorialUI::Parts::Highlight1x1_Yellow, {5, 0}},
        {"any row", &DormantLessons::Teach<TutorialBlockAnyRow1>, anyRow1Board,
         &TutorialUI::Parts::HighlightL2_Yellow, {4, 2}},
        {"colour match", &DormantLessons::TeachColorMatch, colorMatchBoard,
         &TutorialUI::Parts::Highlight2x1_Yellow, {3, 5}},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Sprite* highlight = (this->*c.teach)().UI.*c.highlight;
        WaitForLesson();
        EXPECT_EQ(PictureOfBoard(), c.board) << c.name;
        // With spawning held back, no new piece can disturb the board that the lesson needs.
        EXPECT_TRUE(Stats().IgnoreSpawnPiece) << c.name;
        EXPECT_THAT(Shown(highlight), ElementsAre(c.target)) << c.name;

        // A lesson that goes away unfinished takes its highlight with it.
        overlay->Object().Destroy();
        game->Step();
        EXPECT_THAT(Shown(highlight), IsEmpty()) << c.name;
    }
}

TEST_F(DormantLessons, SlideBlockPointsAgainUntilTheCornerFillsTheGap) {
    TutorialUI& tutorial = Teach<TutorialSlideBlock, TutorialHangingBlock>();
    WaitForLesson();
    EXPECT_TRUE(tutorial.UI.TitleObject.Object().IsActive());
    EXPECT_EQ(tutorial.UI.TitleTxt.GetText(), "Slide to move");
    EXPECT_TRUE(Points());

    game->Down({6.5f, 2.5f});
    game->Move({5.5f, 2.5f});
    EXPECT_FALSE(Points()) << "the hint steps aside during a move";
    game->Up({5.5f, 2.5f});
    ASSERT_TRUE(game->Settle());
    EXPECT_TRUE(Points()) << "one column short";
    EXPECT_THAT(journal, IsEmpty());

    // The corner A now stands over columns 4 and 5, the gap in the two lowest rows. It falls to
    // the floor and fills the bottom row as bkkkAAkk. One column further right, the kk in column 6
    // still held it up.
    game->Slide({5, 2}, -1);
    SecondsUntil([&] { return !journal.empty(); });
    EXPECT_THAT(journal, ElementsAre("clear", "SlideBlock"));
    EXPECT_FALSE(Points()) << "nothing more to show";
    // The bits 1, 8 and 16 are not part of 2020, so each of these checks proves that a lesson was
    // newly stored.
    EXPECT_EQ(Mask(), LiveLessonsDone | 1);
    EXPECT_NEAR(SecondsUntil([&] { return tutorial.UI.TitleTxt.GetText() == "Move a block"; }), 0.75f, 0.05f)
        << "the next lesson follows soon";
}

TEST_F(DormantLessons, HangingBlockFallsIntoTheGapThatTheMoveLeaves) {
    TutorialUI& tutorial = Teach<TutorialHangingBlock, TutorialSlideBlock>();
    WaitForLesson();
    EXPECT_EQ(tutorial.UI.DescriptionTxt.GetText(), "to END a turn.");

    // Taken along and brought back, the block moves nothing.
    game->Down({4.5f, 0.5f});
    game->Move({5.5f, 0.5f});
    EXPECT_FALSE(Points());
    game->Move({4.5f, 0.5f});
    game->Up({4.5f, 0.5f});
    EXPECT_TRUE(Points());
    EXPECT_THAT(journal, IsEmpty());

    // B moves to column 5 and leaves column 4 open. The hanging A drops in there and completes
    // kkkkABkk, while both hanging kk pieces come to rest above and sink one row with the clear.
    SlideAt({4, 0}, +1);
    EXPECT_THAT(journal, ElementsAre("clear", "MoveBlock"));
    EXPECT_EQ(tutorial.IdleTime, 2);
    EXPECT_EQ(PictureOfBoard(), (BoardPicture{"..kk....", "..kk.kk."}));
}

TEST_F(DormantLessons, AnyRowEndsWithTheTurnOfItsCombo) {
    TutorialUI& tutorial = Teach<TutorialBlockAnyRow1, TutorialBlockAnyRow2>();
    WaitForLesson();
    EXPECT_EQ(tutorial.UI.TitleTxt.GetText(), "To make Combos");
    EXPECT_TRUE(Points());

    // E leaves column 3, so the pieces above sink and complete ffkkEEii and cddkkEkk, which clear
    // together. Next c and the low cell of A complete row 1 as cfkkAkki. The cut A then comes
    // apart: its cell in column 4 drops to the floor and, with the low cell of b, completes
    // jjkkAkkb. That makes four rows in three clears.
    game->Slide({3, 2}, +1);
    SecondsUntil([&] { return !journal.empty(); });
    ASSERT_EQ(journal, std::vector<std::string>{"clear"}) << "not done before the end of the turn";
    game->Wait(0.3f);
    EXPECT_FALSE(tutorial.UI.TitleObject.Object().IsActive()) << "faded at the first clear";
    ASSERT_TRUE(game->Settle());
    EXPECT_THAT(journal, ElementsAre("clear", "clear", "clear", "MakeCombo")) << "done with the turn";
    EXPECT_EQ(tutorial.IdleTime, 0.75f);
}

TEST_F(DormantLessons, AnyRowSecondPartFindsNoRowToClearAfterTheFirst) {
    TutorialUI& tutorial = Teach<TutorialBlockAnyRow1, TutorialBlockAnyRow2>();
    WaitForLesson();
    SlideAt({3, 2}, +1);
    ASSERT_EQ(journal.back(), "MakeCombo");
    journal.clear();

    // The idle time is now the shorter one that the first lesson set, and the wait follows it.
    WaitForLesson();
    EXPECT_EQ(tutorial.UI.TitleTxt.GetText(), "Making Combo");
    SlideAt({1, 14}, +2);
    EXPECT_THAT(journal, IsEmpty());
    // The bottom row is what the first lesson's combo left over. The second lesson only hangs a
    // new piece above it, and that piece lands on the kk, with columns 0, 1 and 4 still empty.
    EXPECT_EQ(PictureOfBoard(), (BoardPicture{"...AA...", "...A....", "..kk.Bcd"}));
    EXPECT_EQ(tutorial.Controllers().size(), 1U) << "the lesson waits for a clear that cannot come";
}

TEST_F(DormantLessons, AnyRowSecondPartSlidesTheTopPieceIntoAPreparedGap) {
    Arrange({
        "aaa.bbcc",
        "dddeee.f",
    });
    Teach<TutorialBlockAnyRow2>();
    WaitForLesson();
    EXPECT_TRUE(Points());
    // The overlay goes at the end of the frame of the clear, so its idle time is read at the clear.
    float idleAfterClear = 0;
    listening.Add(Events().OnPreDestroyPiece, [&](const PieceDestroyData&, float) {
        if (overlay) idleAfterClear = overlay->IdleTime;
    });

    SlideAt({1, 14}, +1);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_TRUE(Points()) << "one column short";

    // The piece came to rest on the aaa with its low cell in column 2. One more column puts that
    // cell over the gap in column 3, where it completes the upper row.
    SlideAt({2, 2}, +1);
    EXPECT_THAT(journal, ElementsAre("clear", "SlideBlockOnRow_2"));
    EXPECT_EQ(idleAfterClear, 2.5f);
    EXPECT_EQ(Mask(), LiveLessonsDone | 8);
    game->Step();
    EXPECT_FALSE(overlay) << "no lesson left";
}

TEST_F(DormantLessons, ColorMatchBringsAHammerAndEndsAtTheClear) {
    // Each spawn replaces the list, so it ends up holding the latest one.
    std::vector<PiecePtr> spawned;
    listening.Add(Events().OnSpawnNextPieces,
                  [&](std::span<const PiecePtr> pieces) { spawned.assign(pieces.begin(), pieces.end()); });
    TutorialUI& tutorial = TeachColorMatch();
    WaitForLesson();
    EXPECT_TRUE(tutorial.UI.ColorMatchPopup.IsActive());
    EXPECT_FALSE(Points()) << "the popup explains first";
    ASSERT_TRUE(game->Tap("GOT IT"));
    EXPECT_TRUE(Points());

    // AA moves from columns 0 and 1 to 3 and 4. The hanging KKK falls in behind it, and row 5
    // clears as KKKAAKKB.
    SlideAt({0, 5}, +3);
    EXPECT_THAT(journal, ElementsAre("clear", "Color_Match"));
    EXPECT_EQ(Mask(), LiveLessonsDone | 16);
    EXPECT_FALSE(Stats().IgnoreSpawnPiece);
    EXPECT_TRUE(std::ranges::any_of(spawned, [](const PiecePtr& piece) {
        return piece->Is(PieceMask::Shatter) && piece->Position().x == 5;
    })) << "the hammer comes down where the lesson booked it";
}

TEST_F(DormantLessons, ColorMatchEndsOnceWhenAHammerComesFirst) {
    TeachColorMatch();
    WaitForLesson();
    const PieceData& hammer =
        *Locator().PrefabRef->SavedCollection->GetData(PieceMask::Shatter, PieceShape::P1x1);
    const PiecePtr pieces[] = {Piece::SpawnPiece(hammer, {7, 10}, CellLayerColor::COLOR1, false, false)};
    // Raising the event by hand stands for a hammer that arrives before any clear. The lesson ends
    // on it, and the later clear must not end it a second time.
    Events().OnSpawnNextPieces.Raise(pieces);
    EXPECT_THAT(journal, ElementsAre("Color_Match"));

    ASSERT_TRUE(game->Tap("GOT IT"));
    SlideAt({0, 5}, +3);
    EXPECT_THAT(journal, ElementsAre("Color_Match", "clear"));
}

}  // namespace
}  // namespace zorvane
