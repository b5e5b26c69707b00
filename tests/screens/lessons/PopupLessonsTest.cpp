#include "board/supply/PieceCatalog.h"
#include "engine/render/Camera.h"
#include "screens/lessons/LessonTest.h"
#include "screens/stack/UIManager.h"
#include "shell/Game.h"
#include "shell/tuning/PrefabReference.h"

namespace zorvane {
namespace {

/// A new player who has just finished the first lesson and played on a little, so that the popup lessons
/// are waiting.
class PopupLessons : public LessonTest {
protected:
    void SetUp() override {
        StartNewPlayer();
        FinishFirstLesson();
        // The lesson's own spawns: none after its last move, then the supply's first two pieces.
        Drop();
        Drop();
    }

    static bool IsOpen(std::string_view popup) { return Popup(popup).IsActiveInTree(); }
    static bool IsFrozen() { return TimeScale() == 0 && Stats().PauseInput; }

    /// Has the supply bring that piece with the next spawn, on an empty board.
    void BringIn(std::string_view piece) {
        Arrange({"........"}, true);
        Stats().RequestSpawnPiece = {&Locator().PrefabRef->Catalog->Piece(piece)};
        Drop();
    }

    /// The first one on the board that no longer hangs.
    static Piece* Landed(PieceMask kind) {
        for (const PiecePtr& piece : Board().Pieces()) {
            if (piece->Is(kind) && !piece->IsHanging()) return piece.get();
        }
        return nullptr;
    }

    /// The board fills up to three rows from the top with a move of the player's.
    void EnterDanger() {
        BoardPicture tower{"e......."};
        for (int row = 0; row < 13; ++row) tower.push_back(row % 2 ? "aaa.bbb." : "ccc.ddd.");
        Arrange(tower);
        Slide('e', 1);
        ASSERT_TRUE(Stats().IsInDanger);
    }

    /// Lets the spawned piece fall, then touches it and lets go.
    void TouchLanded(PieceMask kind) {
        Drop();
        ASSERT_NE(Landed(kind), nullptr);
        game->Slide(Landed(kind)->CellOf(0), 0);
    }
};

struct PieceLesson {
    std::string_view piece;
    PieceMask kind;
    std::string_view popup;
    int bit;
};

const PieceLesson PieceLessons[] = {
    {"Hammer", PieceMask::Shatter, "ColorShatterPopup", 32},
    {"Heavy", PieceMask::ShatterWhite, "ColorWhitePopup", 64},
    {"Rocket", PieceMask::Clear, "DestroyRowPopup", 256},
    {"Gum2x2", PieceMask::ChewingGum, "GumBlockPopup", 1024},
};

TEST_F(PopupLessons, EachComesOnceWhenItsPieceIsFirstMetThenTheOverlayGoes) {
    int mask = StoredMask();
    const auto expectLesson = [&](std::string_view popup, int bit, const auto& meet) {
        SCOPED_TRACE(popup);
        meet();
        EXPECT_TRUE(IsOpen(popup));
        EXPECT_TRUE(IsFrozen());
        EXPECT_EQ(StoredMask(), mask);

        PressAnswer(popup);
        EXPECT_FALSE(IsOpen(popup));
        EXPECT_EQ(StoredMask(), mask |= bit);
        EXPECT_EQ(TimeScale(), 1);
        ASSERT_TRUE(game->Settle());
        EXPECT_FALSE(Stats().PauseInput);

        meet();
        EXPECT_FALSE(IsOpen(popup)) << "only the first time";
    };

    // A lock can never be moved: it is taught as it arrives.
    expectLesson("LockedPopup", 128, [&] { BringIn("Lock2x1"); });
    for (const PieceLesson& lesson : PieceLessons) {
        expectLesson(lesson.popup, lesson.bit, [&] {
            BringIn(lesson.piece);
            TouchLanded(lesson.kind);
        });
    }

    // The last lesson warns of the danger a moment after it comes.
    EnterDanger();
    game->Wait(0.6f);
    EXPECT_FALSE(IsOpen("DangerPopup"));
    game->Wait(0.2f);
    EXPECT_TRUE(IsOpen("DangerPopup"));
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(StoredMask(), 2020) << "stored as it opens";
    ASSERT_NE(Overlay(), nullptr) << "kept until the popup is closed";

    PressAnswer("DangerPopup");
    game->Step();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(PopupLessons, TheDangerWarningWaitsForAMatchThatIsStillOn) {
    // The player goes home before the warning is due.
    EnterDanger();
    Events().RequestStopPlayingAndGoHome.Raise();
    game->Wait(1);
    EXPECT_FALSE(IsOpen("DangerPopup")) << "no warning for a match that is over";

    Game::Instance->SwitchState(GameState::ACTION);
    game->Wait(1);
    EXPECT_FALSE(IsOpen("DangerPopup")) << "the new board is far from the top";
    EnterDanger();
    game->Wait(0.8f);
    EXPECT_TRUE(IsOpen("DangerPopup"));
}

TEST_F(PopupLessons, ClosingOneDuringATurnLeavesTheTurnItsPause) {
    // The rocket falls into the gap of the bottom row, and the clear that follows takes a while.
    Arrange({"r.......", "r.......", "r.....cc", "a.bbbBBB"});
    BeginSlide('r', 1);
    ASSERT_TRUE(IsOpen("DestroyRowPopup"));
    ASSERT_TRUE(Stats().IsTurnRunning);

    PressAnswer("DestroyRowPopup");
    EXPECT_TRUE(Stats().IsTurnRunning);
    EXPECT_TRUE(Stats().PauseInput) << "a second move now would start a turn on top of this one";
    int moves = 0;
    const Subscription dropped =
        Events().OnPieceDropped.Subscribe([&](Piece&, int order) { moves += order == 1; });
    BeginSlide('c', -1);
    ASSERT_TRUE(game->Settle());
    EXPECT_EQ(moves, 0);
    EXPECT_FALSE(Stats().PauseInput);
}

TEST_F(PopupLessons, TheBoardNeverFeelsATouchOnAPopup) {
    Arrange({"....h...", "aaa.bbb."});
    BeginSlide('h', 0);
    ASSERT_TRUE(IsOpen("ColorShatterPopup"));

    int touched = 0;
    Subscriptions board;
    board.Add(Events().OnPieceSelected, [&](Piece&) { ++touched; });
    board.Add(Events().RequestDropPieces, [&] { ++touched; });
    // A swipe down the veil, over a piece, then a press on the answer.
    const Camera& camera = *Locator().GCamera;
    game->platform.input.Press(camera.WorldToScreen({1.5f, 1.5f}));
    game->Step();
    game->platform.input.Move(camera.WorldToScreen({1.5f, 0.2f}));
    game->Step();
    game->platform.input.Release(camera.WorldToScreen({1.5f, 0.2f}));
    game->Step();
    PressAnswer("ColorShatterPopup");
    game->Step(5);

    EXPECT_FALSE(IsOpen("ColorShatterPopup"));
    EXPECT_EQ(touched, 0);
    EXPECT_FALSE(Stats().IsTurnRunning);
}

TEST_F(PopupLessons, TheBackKeyClosesOne) {
    Arrange({"....h..."});
    BeginSlide('h', 0);
    ASSERT_TRUE(IsOpen("ColorShatterPopup"));

    game->Back();
    EXPECT_FALSE(IsOpen("ColorShatterPopup"));
    EXPECT_EQ(StoredMask() & 32, 32);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(Stats().PauseInput);
    for (const SceneBase* scene : Locator().UIMgr->ActiveScenes())
        EXPECT_NE(scene->Type, SceneType::POPUP_YESNO) << "it is not a wish to quit";
}

}  // namespace
}  // namespace zorvane
