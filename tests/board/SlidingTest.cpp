/*
 * Plays drags and swipes on a small drawn board and checks where the pieces end up and whether a
 * turn was spent. A drag is a Down, some Moves and an Up; until the Up the piece is only moving,
 * and its saved position stays as it was. The later tests cover locked pieces, the swipe that
 * drops, interrupted drags and pushing.
 */
#include "board/LevelManager.h"
#include "support/MatchTest.h"
#include "view/displays/WholePieceDisplay.h"

namespace zorvane {
namespace {

using Sliding = MatchTest;
using testing::ElementsAre;

TEST_F(Sliding, APieceFollowsByWholeCellsAsFarAsItsPathIsFree) {
    Arrange({"a....B.."});
    game->Down({0.5f, 0.5f});
    // Travel is rounded to whole columns, so 2.4 gives 2 and 2.6 gives 3. A target that is blocked
    // or off the board leaves the piece where it was: 5.0 keeps it at 3 rather than running it up
    // to 4, and -3.0 keeps it at 1.
    for (const auto& [travel, column] :
         {std::pair{0.4f, 0}, {2.4f, 2}, {2.6f, 3}, {5.0f, 3}, {6.0f, 3}, {1.0f, 1}, {-3.0f, 1}}) {
        game->Move({0.5f + travel, 3});
        EXPECT_EQ(pieces['a']->MovingPosition().x, column) << "after a travel of " << travel;
        EXPECT_EQ(Board().PieceAt({column, 0}), pieces['a'].get());
    }
    EXPECT_EQ(pieces['a']->Position().x, 0);
}

TEST_F(Sliding, LettingGoAtTheStartIsNoTurn) {
    Arrange({"a......."}, true);
    const SpriteDisplay& ghost = pieces['a']->WholeDisplay()->LastSprDisplay();
    int returns = 0;
    const Subscription counting = Events().OnPieceReturned.Subscribe([&](Piece&) { ++returns; });

    game->Down({0.5f, 0.5f});
    game->Move({2.5f, 0.5f});
    EXPECT_TRUE(ghost.IsLive());
    game->Move({0.5f, 0.5f});
    // The ghost shows only while the piece is away from its start, so it goes before the finger is
    // lifted.
    EXPECT_FALSE(ghost.IsLive());
    game->Up({0.5f, 0.5f});
    game->Step(5);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(Stats().TurnNumber, 1);
}

TEST_F(Sliding, LocksNeverSlideAndHangingPiecesOnlyOnceTheTopIsUnlocked) {
    Arrange({"kk......"}, true);
    Slide('k', +2);
    EXPECT_EQ(Stats().TurnNumber, 1);

    Drop();
    const auto turnAfterSlidingAHangingPiece = [this] {
        const PiecePtr piece = *std::ranges::find_if(Stats().HangingPieces, &Piece::CanMove);
        // One side may be blocked, so both are tried. The check keeps the second slide from moving
        // a piece that the first has already brought down.
        for (const int columns : {-1, +1}) {
            if (piece->IsHanging()) game->Slide(piece->CellOf(0), columns);
        }
        game->Settle();
        return Stats().TurnNumber;
    };
    // The drop itself made the turn 2, so the slide added nothing while the top was locked.
    EXPECT_EQ(turnAfterSlidingAHangingPiece(), 2);
    Stats().GameOption = GameOption::None;
    EXPECT_EQ(turnAfterSlidingAHangingPiece(), 3);
}

TEST_F(Sliding, OnlyAQuickLongSteepSwipeDownDrops) {
    struct Swipe {
        Float2 travel;
        int frames;
        bool drops;
    };
    Start();
    // Each limit is met from both sides: 30 frames pass and 31 do not, 2 cells pass and 1.99 do
    // not, and for one cell sideways 3.2 down is steep enough while 3.1 is not.
    for (const Swipe& swipe : {Swipe{{0, -2}, 30, true},
                               {{0, -2}, 31, false},
                               {{0, -1.99f}, 2, false},
                               {{1, -3.2f}, 2, true},
                               {{1, -3.1f}, 2, false},
                               {{0, 3}, 2, false}}) {
        Arrange({}, true);
        const int turn = Stats().TurnNumber;
        game->Down({4, 8});
        // One frame is left over for the release.
        game->Step(swipe.frames - 1);
        game->Up(Float2(4, 8) + swipe.travel);
        game->Settle();
        EXPECT_EQ(Stats().TurnNumber > turn, swipe.drops)
            << swipe.travel.x << ", " << swipe.travel.y << " in " << swipe.frames;
    }
}

TEST_F(Sliding, AnInterruptedDragPutsEverythingBack) {
    // Here the drag is broken off by a frame with input paused, so the later release must not land
    // the piece. In the other case the release itself comes while a popup is open.
    const auto pause = [this] {
        Stats().PauseInput = true;
        game->Step();
        Stats().PauseInput = false;
        game->Up({3.5f, 0.5f});
    };
    const auto liftBehindAPopup = [this] {
        ++Stats().PopupCounter;
        game->Up({3.5f, 0.5f});
        --Stats().PopupCounter;
        game->Step();
    };
    for (const std::function<void()>& interrupt : {std::function<void()>(pause), {liftBehindAPopup}}) {
        Arrange({"a.BB...."});
        Stats().GameOption = GameOption::MoveThrough;
        game->Down({0.5f, 0.5f});
        game->Move({3.5f, 0.5f});
        // The drag has shoved BB two columns to the right, so more than the dragged piece has to
        // go back.
        ASSERT_THAT(PictureOfBoard(), ElementsAre("...aBB.."));
        interrupt();
        EXPECT_THAT(PictureOfBoard(), ElementsAre("a.BB...."));
        EXPECT_EQ(pieces['a']->WholeDisplay()->SprDisplay().Object().Position(), Float2(0, 0));
        EXPECT_EQ(Locator().LevelMgr->SelectedLayer(), nullptr);
    }
}

TEST_F(Sliding, PushThroughShovesWholeChainsOrNothing) {
    struct Push {
        BoardPicture before;
        char piece;
        int columns;
        BoardPicture after;
    };
    // In the second case a moves 3 columns, B 3 and c 2, each only as far as it is pushed. Locks
    // and the wall stop a whole chain, as the fourth and fifth show. In the last, the tall a takes
    // along its neighbours in both rows.
    const Push pushes[] = {
        {{"a..B...."}, 'a', +3, {"...aB..."}}, {{"aB.c...."}, 'a', +3, {"...aBc.."}},
        {{"....aB.c"}, 'c', -4, {".aBc...."}}, {{"aB.kk..."}, 'a', +2, {"aB.kk..."}},
        {{"...aBBcc"}, 'a', +2, {"...aBBcc"}}, {{".aB.....", "cae....."}, 'c', +2, {"...aB...", "..cad..."}},
    };
    for (const Push& push : pushes) {
        Arrange(push.before, true);
        Stats().GameOption = GameOption::MoveThrough | GameOption::LockTop;
        const int turn = Stats().TurnNumber;
        Slide(push.piece, push.columns);
        EXPECT_EQ(PictureOfBoard(), push.after);
        EXPECT_EQ(Stats().TurnNumber, turn + 1)
            << "meeting a piece makes a move, even when nothing gives way";
    }
}

}  // namespace
}  // namespace zorvane
