/*
 * Plays the first lesson as a new player and checks its score, words, notices, stored progress and
 * what a restart brings back. The moves must be played in order, each on a settled board, because
 * their cells are those of the board that the move before left behind. Two tests compare the
 * lesson's words with the praise for combos, one by sort key and one by rectangles in screen
 * pixels.
 */
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "screens/lessons/LessonTest.h"
#include "screens/lessons/TutorialStep.h"
#include "shell/tuning/PrefabReference.h"
#include "view/effects/HurrayAnimFX.h"
#include "view/effects/ScoreFX.h"

namespace zorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FirstLesson : public LessonTest {
protected:
    void SetUp() override { StartNewPlayer(); }

    bool Shows(std::string_view text) const { return std::ranges::count(game->Texts(), text) > 0; }
    bool HasButton(std::string_view name) const { return std::ranges::count(game->Buttons(), name) > 0; }

    /// Where each hanging piece is, by the cell of its first block.
    static std::vector<Int2> HangingCells() {
        std::vector<Int2> cells;
        for (const PiecePtr& piece : Board().Pieces()) {
            if (piece->IsHanging()) cells.push_back(piece->Position());
        }
        return cells;
    }

    /// The lines of words shown now at or below `object`, in screen pixels.
    static void CollectWords(const SceneObject& object, std::vector<Rect>& shown) {
        // One inactive object hides its whole branch, whereas words with no alpha are passed over
        // alone and their children still looked at.
        if (!object.IsActiveInTree()) return;
        if (auto* words = object.Get<TextRenderer>(); words && words->Tint.a > 0) {
            const Rect box{-words->BoxSize / 2.0f, words->BoxSize / 2.0f};
            // The carets before the first character and after the last mark the ends of the words,
            // which gives a tighter rectangle than the text's box.
            const Rect first = words->CaretAt(box, 0);
            const Rect last = words->CaretAt(box, words->PlainText().size());
            const Camera& camera = *object.GetScene().MainCamera;
            // It starts inside out, so the first corner sets both ends, whichever way the camera
            // turns the axes.
            Rect pixels{Float2(std::numeric_limits<float>::max()),
                        Float2(std::numeric_limits<float>::lowest())};
            for (const Float2 corner : {first.Min, first.Max, last.Min, last.Max}) {
                const Float2 at = camera.WorldToScreen(object.WorldMatrix() * corner);
                pixels = {glm::min(pixels.Min, at), glm::max(pixels.Max, at)};
            }
            // A word scaled down to nothing is not seen.
            if (pixels.Size().x > 1 && pixels.Size().y > 1) shown.push_back(pixels);
        }
        for (const SceneObject* child = object.FirstChild(); child; child = child->NextSibling()) {
            CollectWords(*child, shown);
        }
    }

    static bool Overlap(const Rect& a, const Rect& b) {
        // Strict comparisons let rectangles touch: 0 to 10 and 10 to 20 share an edge and do not
        // overlap.
        return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
    }
};

TEST_F(FirstLesson, ThreeMovesOnAFixedBoardThenTheGameGoesOn) {
    std::vector<std::pair<std::string, TutorialStep>> notices;
    const Subscription finished = Events().OnTutorialStepFinish.Subscribe(
        [&](TutorialStep step) { notices.emplace_back("finish", step); });
    const Subscription completed = Events().OnCompleteTutorialStep.Subscribe(
        [&](TutorialStep step) { notices.emplace_back("complete", step); });

    game->Wait(4.5f);
    EXPECT_THAT(Board().Pieces(), IsEmpty()) << "the lesson waits for the player to look around";
    game->Wait(1.5f);
    EXPECT_EQ(Board().Pieces().size(), 28u);
    EXPECT_TRUE(Shows("Slide to move"));
    EXPECT_FALSE(HasButton("DROP"));

    // The scores are running totals, so 8, 48 and 120 mean moves worth 8, 40 and 72. Each title is
    // the one shown after that move.
    const struct {
        int score;
        std::string_view title;
    } afterEach[] = {{8, "Move a block"}, {48, "To make Combos"}, {120, "Let's play"}};
    for (int move = 0; move < 3; ++move) {
        PlayFirstLessonMove(move);
        EXPECT_EQ(Stats().Score, afterEach[move].score) << move;
        EXPECT_TRUE(Shows(afterEach[move].title)) << move;
        // Nothing is stored for the first two moves; the third writes 4, so a player who leaves
        // earlier is taught from the start.
        EXPECT_EQ(StoredMask(), move < 2 ? 0 : 4) << move;
    }
    // The last step alone is also finished, and that notice comes before its completion.
    EXPECT_THAT(notices, ElementsAre(std::pair("complete", TutorialStep::SlideBlock),
                                     std::pair("complete", TutorialStep::MoveBlock),
                                     std::pair("finish", TutorialStep::MakeCombo),
                                     std::pair("complete", TutorialStep::MakeCombo)));
    EXPECT_THAT(HangingCells(), ElementsAre(Int2(0, 14), Int2(2, 14)));
    EXPECT_TRUE(HasButton("DROP"));
    // While the lesson runs this names the one piece that may be moved; null frees them all.
    EXPECT_EQ(Stats().OnlyMoveThisPiece, nullptr);

    // The first free move puts the last word away; its spawn is skipped, and the next brings the first
    // pieces of the supply.
    game->Slide({6, 4}, -1);
    ASSERT_TRUE(game->Settle());
    EXPECT_FALSE(Shows("Let's play"));
    EXPECT_THAT(HangingCells(), IsEmpty());
    Drop();
    EXPECT_THAT(HangingCells(), ElementsAre(Int2(2, 15), Int2(4, 14)));
}

TEST_F(FirstLesson, AMoveToTheWrongColumnIsShownAgain) {
    WaitForFirstLesson();
    // The piece has to go from column 6 to column 4. This slide stops at 5, and the piece stays
    // there instead of being put back.
    game->Slide({6, 10}, -1);
    ASSERT_TRUE(game->Settle());

    EXPECT_TRUE(Shows("Slide to move"));
    EXPECT_EQ(Stats().OnlyMoveThisPiece->Position(), Int2(5, 10));
    EXPECT_TRUE(Overlay()->GetScene().Root().Find("Hand")->IsActive());
    // From where it is now, the lesson can still be finished.
    game->Slide({5, 10}, -1);
    ASSERT_TRUE(game->Settle());
    EXPECT_TRUE(Shows("Move a block"));
}

TEST_F(FirstLesson, ThePraiseOfItsCombosIsNotHiddenUnderItsWords) {
    WaitForFirstLesson();
    PlayFirstLessonMove(0);
    PlayFirstLessonMove(1);
    ASSERT_TRUE(Shows("To make Combos"));
    // The box of words and the praise take the same rows of the screen.
    const Canvas& words = *Overlay()->Find("TitleObject")->GetInParents<Canvas>();
    const SceneObject& praise = Locator().PrefabRef->HurrayAnimFX->Object();
    for (const char* part : {"Combo", "Congrat"}) {
        EXPECT_GT(praise.Find(part)->GetInChildren<TextRenderer>()->SortKey(), words.SortKey()) << part;
    }
}

TEST_F(FirstLesson, ThePraiseOfItsCombosKeepsClearOfItsWords) {
    WaitForFirstLesson();
    PlayFirstLessonMove(0);
    const SceneObject& panel = *Overlay()->Find("TitleObject");
    const SceneObject& praise = Locator().PrefabRef->HurrayAnimFX->Object();
    const SceneObject& points = Locator().ScoreFX->Object();
    int framesOfPraise = 0;
    // The second move makes a combo of three and the third its own, each praised while the words show.
    for (int move = 1; move < 3; ++move) {
        const auto [cell, columns] = FirstLessonMoves[move];
        game->Slide(cell, columns);
        // The step sits in the loop header so that the continue below still moves the game on by a
        // frame.
        for (int frame = 0; frame < 240; ++frame, game->Step()) {
            std::vector<Rect> words;
            CollectWords(praise, words);
            // Counted before the points are added to the list, so that score numbers do not pass
            // for praise.
            framesOfPraise += !words.empty();
            CollectWords(points, words);
            if (!panel.IsActiveInTree()) continue;
            const Rect box = UIFrame::Of(panel).ScreenBounds();
            for (const Rect& word : words)
                EXPECT_FALSE(Overlap(word, box)) << "move " << move << ", frame " << frame;
        }
        ASSERT_TRUE(game->Settle());
    }
    // Had no praise been shown, the overlap checks would have had little to compare and the test
    // would prove nothing.
    EXPECT_GT(framesOfPraise, 60);
}

TEST_F(FirstLesson, QuittingHalfwayStartsOverFromAnEmptyBoard) {
    WaitForFirstLesson();
    PlayFirstLessonMove(0);
    ASSERT_EQ(Stats().Score, 8);
    game->Back();
    ASSERT_TRUE(game->Tap("Quit"));
    Start();

    EXPECT_EQ(Stats().Score, 0);
    EXPECT_THAT(Board().Pieces(), IsEmpty());
    EXPECT_THAT(Saved().Pieces, IsEmpty());
    FinishFirstLesson();
    // With the 8 points of the abandoned try left in, this would be 128.
    EXPECT_EQ(Stats().Score, 120);

    // What comes back is the board as it was left, and nothing of the first try.
    const BoardPicture left = PictureOfBoard();
    const std::size_t hanging = Stats().HangingPieces.size();
    Start();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Stats().Score, 120);
    EXPECT_EQ(PictureOfBoard(), left);
    EXPECT_EQ(Stats().HangingPieces.size(), hanging);
}

TEST_F(FirstLesson, OnlyAPlayerWhoHasNotFinishedItGetsIt) {
    // 3 is the bits 1 and 2 without 4 and still brings the lesson; 4 by itself is enough to skip
    // it.
    const struct {
        int stored;
        bool teaches;
    } cases[] = {{0, true}, {3, true}, {4, false}, {2047, false}};
    for (const auto& [stored, teaches] : cases) {
        StartNewPlayer(stored);
        EXPECT_EQ(Overlay() != nullptr, teaches) << stored;
        // The lesson lays out its pieces only after a while, so an empty board is the sign of it;
        // an ordinary match has pieces at once.
        EXPECT_EQ(Board().Pieces().empty(), teaches) << stored;
    }
}

TEST_F(FirstLesson, WithEveryPopupLessonDoneTheOverlayGoesWithIt) {
    constexpr int everyPopupLesson = 32 + 64 + 128 + 256 + 512 + 1024;
    // A stored mask like that counts as taught, so no match would make this overlay: make it by hand.
    Overlay()->Destroy();
    game->Step();
    // The mask, 2016 in all, is stored before the new overlay is made, so only the first lesson is
    // left for it.
    Locator().Prefs->SetInt(TutorialUI::KEY_COMPLETED_TUTORIAL, everyPopupLesson);
    Locator().PrefabRef->Tutorial.Instantiate(*Locator().RootCanvas).Init();

    FinishFirstLesson();
    game->Step();
    EXPECT_EQ(Overlay(), nullptr);
    // 2016 and 4 make 2020: finishing adds its bit and keeps those already stored.
    EXPECT_EQ(StoredMask(), everyPopupLesson + 4);
}

}  // namespace
}  // namespace zorvane
