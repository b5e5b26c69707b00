/*
 * Checks the search for playable slides and the hint that shows one of them after a wait. A search
 * leaves its list in Stats(), Published() decodes it, and Hinted() finds the piece on display by
 * its draw order. Several tests lay out a small known board, let the search run for a frame or
 * two, and then wait, touch or change something. Moving or destroying a piece makes the list
 * unusable until the next search has run.
 */
#include "board/BoardManager.h"
#include "driver/BoardPicture.h"
#include "engine/base/Random.h"
#include "shell/hints/GuideManager.h"
#include "shell/tuning/PrefabReference.h"
#include "support/GameTest.h"
#include "view/displays/WholePieceDisplay.h"

namespace zorvane {
namespace {

using testing::Contains;
using testing::Not;

class Hints : public GameTest {
protected:
    static BoardManager& Board() { return *Locator().BoardMgr; }
    static Float2 MiddleOf(const Piece& piece) { return Float2(piece.CellOf(0)) + Cell::PivotImage; }
    static int OrderOf(const Piece& piece) { return piece.WholeDisplay()->SprDisplay().GetOrder(); }

    static std::vector<Hint> Published() {
        std::vector<Hint> hints;
        // The upper bound is inclusive because GuideListLen is the last slot in use, not one past
        // it.
        for (int slot = HintSlot::First; slot <= Stats().GuideListLen; ++slot) {
            hints.push_back(Hint::FromCode(Stats().GuideList[slot]));
        }
        return hints;
    }

    /// The piece that is drawn over the others, while an arrow shows.
    static Piece* Hinted() {
        const PrefabReference& prefabs = *Locator().PrefabRef;
        Piece* lifted = nullptr;
        for (const PiecePtr& piece : Board().Pieces()) {
            if (piece->WholeDisplay() && OrderOf(*piece) == 2000) lifted = piece.get();
        }
        // Checked on each call: a lifted piece comes with exactly one of the two arrows, and no
        // lifted piece with none.
        EXPECT_EQ(prefabs.ArrowBlue->IsLive() + prefabs.ArrowYellow->IsLive(), lifted ? 1 : 0);
        return lifted;
    }

    /// A board on which nothing more will spawn. `block` can fill the hole, and `filler` has no hint.
    void LayOutBoard() {
        // clang-format off
        const auto pieces = SetBoard({"ff.b....",
                                      "aaaccc.d"});
        // clang-format on
        block = pieces.at('b');
        filler = pieces.at('f');
        Stats().IgnoreSpawnPiece = true;
        // A board set by hand is not searched by itself, so the job is started here.
        Locator().GuideMgr->RestartJob();
    }

    void PlayIdleTurn() {
        Events().RequestDropPieces.Raise();
        ASSERT_TRUE(game->Settle());
    }

    void ShowHint() {
        LayOutBoard();
        PlayIdleTurn();
        game->Wait(2.1f);
        ASSERT_EQ(Hinted(), block.get());
    }

    PiecePtr block, filler;
};

TEST_F(Hints, EveryPublishedHintIsASlideThatTheGameAccepts) {
    options.Prefs.emplace_back("RatingServiceRated", 1);
    Start();
    Random random(7);
    int slides = 0;
    for (int match = 0; match < 16; ++match) {
        const GameMode mode = match % 2 == 0 ? GameMode::Classic : GameMode::Gum;
        // With LockTop taken away, pieces in the upper area can be hinted too.
        Events().RequestNewLevel.Raise(mode, GameDifficult::Normal,
                                       Without(Stats().GameOption, GameOption::LockTop));
        for (int turn = 0; game->Settle() && Stats().IsPlaying && turn < 60; ++turn) {
            game->Step(2);
            const std::vector<Hint> hints = Published();
            for (const Hint& hint : hints) {
                Piece& piece = *Board().Pieces().at(hint.PieceIndex);
                ASSERT_EQ(piece.Position().x, hint.FromColumn);
                const Float2 start = MiddleOf(piece);
                // Each hint is tried with the finger held down: the piece must follow to the
                // column, then goes back to where it was before the release. The board stays as
                // the search saw it, so the remaining hints still hold.
                game->Down(start);
                game->Move(start + Float2(hint.ToColumn - hint.FromColumn, 0));
                ASSERT_EQ(piece.MovingPosition().x, hint.ToColumn) << "hint " << hint.Code();
                game->Move(start);
                game->Up(start);
                // A hint that asks for no movement would pass whatever the game did, so it is not
                // counted.
                slides += hint.ToColumn != hint.FromColumn;
            }
            if (!hints.empty()) {
                const Hint& hint = random.Pick(hints);
                game->Slide(Board().Pieces()[hint.PieceIndex]->CellOf(0), hint.ToColumn - hint.FromColumn);
            }
            Events().RequestDropPieces.Raise();
        }
    }
    EXPECT_GT(slides, 100);
}

TEST_F(Hints, AListIsOnlyUsedForTheBoardThatItWasComputedFrom) {
    Start();
    LayOutBoard();
    game->Step();
    // The block stands at column 3 of the upper row, and the lower row lacks only column 6.
    // Sliding it by 3 and letting it fall completes that row.
    EXPECT_THAT(Published(), Contains(Hint{block->Index, 3, 6, 0}));

    game->Slide({3, 1}, -1);
    EXPECT_FALSE(Stats().GuideAvailable);
    // The old list is refused at once; the new one needs these frames, and now starts from column
    // 2.
    game->Step(2);
    EXPECT_THAT(Published(), testing::AllOf(Contains(Hint{block->Index, 2, 6, 0}),
                                            Not(Contains(Hint{block->Index, 3, 6, 0}))));

    filler->Destroy(true);
    EXPECT_FALSE(Stats().GuideAvailable);
    game->Step(2);
    EXPECT_THAT(Published(), Contains(Hint{block->Index, 2, 6, 0}));

    // A board laid out by hand, as a lesson's is, is not searched.
    SetBoard({"aaa....."});
    int searches = 0;
    const Subscription heard = Events().OnGuideReady.Subscribe([&](std::span<const int>) { ++searches; });
    PlayIdleTurn();
    game->Step(3);
    EXPECT_EQ(searches, 0);
}

TEST_F(Hints, AResumedMatchIsSearched) {
    Start();
    PlayIdleTurn();
    Start();
    game->Step();
    EXPECT_FALSE(Stats().GuideList.empty());
}

TEST_F(Hints, TheWaitGrowsWithTheScore) {
    Start();
    LayOutBoard();
    // The scores sit on both sides of the limits: 500 still waits 2 seconds and 501 already 5,
    // 1000 waits 5 and 1001 waits 15.
    const std::pair<int, float> waits[] = {{500, 2}, {501, 5}, {1000, 5}, {1001, 15}, {2000, 35}};
    for (const auto& [score, seconds] : waits) {
        Stats().Score = score;
        // The idle turn takes down the hint of the round before and starts the wait anew for the
        // score just set.
        PlayIdleTurn();
        game->Wait(seconds - 0.1f);
        EXPECT_EQ(Hinted(), nullptr) << score;
        game->Wait(0.2f);
        EXPECT_EQ(Hinted(), block.get()) << score;
    }
}

TEST_F(Hints, TheUpperAreaHasItsTurnAfterFiveLowMovesOnceItIsUnlocked) {
    Start();
    LayOutBoard();
    const auto hintAfterMoves = [&](int moves) {
        for (int i = 0; i < moves; ++i) {
            // The filler goes back and forth between columns 0 and 1, so each of these low moves
            // is a real one.
            game->Slide(filler->Position(), filler->Position().x == 0 ? 1 : -1);
            game->Settle();
        }
        const PiecePtr high = Piece::SpawnPiece(*Locator().PrefabRef->Piece1x1Data,
                                                {7, GuideShowRule::UpperHeight}, CellLayerColor::COLOR1);
        Locator().GuideMgr->RestartJob();
        game->Wait(2.1f);
        // Asked before the spawned piece is destroyed, since its hint goes with it.
        const std::string_view which = Hinted() == high.get()    ? "upper"
                                       : Hinted() == block.get() ? "lower"
                                                                 : "none";
        high->Destroy(true);
        return which;
    };
    Stats().GameOption = Without(Stats().GameOption, GameOption::LockTop);
    // The moves add up over the calls: 4 are too few, and 1 more makes the five that give the
    // upper area its turn.
    EXPECT_EQ(hintAfterMoves(4), "lower");
    EXPECT_EQ(hintAfterMoves(1), "upper");
    Stats().GameOption |= GameOption::LockTop;
    EXPECT_EQ(hintAfterMoves(1), "lower");
}

TEST_F(Hints, TouchingAPieceShowsItsOwnHintToABeginnerAndHidesAnothers) {
    Start();
    LayOutBoard();
    game->Step();
    // Taken before a hint lifts the block, to show later that it has come down again.
    const int restingOrder = OrderOf(*block);
    const auto hintedWhileTouching = [&](const Piece& piece) {
        game->Down(MiddleOf(piece));
        const Piece* hinted = Hinted();
        game->Up(MiddleOf(piece));
        return hinted;
    };

    Stats().GameDifficult = GameDifficult::Normal;
    EXPECT_EQ(hintedWhileTouching(*block), nullptr);
    Stats().GameDifficult = GameDifficult::Newbie;
    EXPECT_EQ(hintedWhileTouching(*block), block.get());
    game->Down(MiddleOf(*filler));
    EXPECT_EQ(Hinted(), nullptr);
    EXPECT_EQ(OrderOf(*block), restingOrder);
    game->Up(MiddleOf(*filler));
    EXPECT_EQ(Hinted(), block.get());
}

TEST_F(Hints, TheHintOnDisplayGoesWithItsPieceOrItsBoard) {
    // The lambdas look up block when they run, so each round destroys the piece it has just laid
    // out.
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"destroyed", [&] { block->Destroy(true); }},
        {"restart", [] { Events().RequestRestartLevel.Raise(); }},
        {"home", [] { Events().RequestStopPlayingAndGoHome.Raise(); }},
        {"flip",
         [] {
             Stats().GravityTurn = 3;
             Events().RequestDropPieces.Raise();
         }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        block = filler = nullptr;
        Start();
        ShowHint();
        end();
        game->Wait(1);
        EXPECT_EQ(Hinted(), nullptr);
        // Gives anything left running time to reach for the vanished piece, which would show as an
        // error in the log.
        game->Wait(5);
        EXPECT_EQ(log.Count(Log::Level::Error), 0);
    }
}

}  // namespace
}  // namespace zorvane
