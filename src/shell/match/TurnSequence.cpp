/*
 * Runs a turn as a chain of coroutines: play resolves the board, turns it over if gravity has
 * changed, and closes the turn. The routines and the event handlers talk through request fields in
 * playStats_: a handler raises one, and the routine that raised the event reads and resets it.
 * That makes the order of resetting, raising and reading matter throughout.
 */
#include "shell/match/TurnSequence.h"

#include <utility>

#include "board/BoardManager.h"
#include "engine/render/Camera.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/hints/GuideManager.h"
#include "shell/save/SaveGameManager.h"
#include "view/displays/WholePieceDisplay.h"
#include "view/effects/FXConfig.h"

namespace zorvane {

void TurnSequence::Start() {
    Game::Instance->StartRoutine(play());
}

Routine TurnSequence::play() {
    playStats_.IsTurnRunning = true;
    saveGameMgr_.HoldBoard();
    Global::Instance->GuideMgr->OnBoardChange();
    co_await resolve();

    // A flip is due when the view and GravityTurn disagree: an upright board turns over once
    // GravityTurn is above 0, and turns back when it is 0 again.
    if (isFlipBoard_ != (playStats_.GravityTurn > 0)) {
        co_await flip();
        co_await resolve();
        // The board before the flip and the board after it each get an end of turn.
        endTurn();
    }
    endTurn();

    saveGameMgr_.ReleaseBoard();
    playStats_.IsTurnRunning = playStats_.PauseInput = false;
    // Comes last, so the callback finds the save released and the turn marked as over.
    onEnd_();
}

Routine TurnSequence::resolve() {
    playStats_.PauseInput = true;
    // Drops requests left from earlier, so that only those made while this board resolves are
    // served.
    playStats_.RequestShatter = CellLayerColor::NONE;
    playStats_.RequestShatterColumn = playStats_.RequestDestroyColumn = 0;
    do {
        co_await fall();
        // A fall can complete new rows, so the board is checked again after each one. Pieces act
        // only when no rows are left, and if any did, everything starts over.
        while (boardMgr_.CheckDestroyPiece() > 0) {
            co_await clearRows();
            co_await breakPieces();
            co_await fall();
        }
        co_await letPiecesAct();
    } while (playStats_.RequestPreFXDoneDropPieceStepCount > 0);
}

Routine TurnSequence::fall() {
    int totalDropCount = 0;
    do {
        // Lowered before the events go out, so that a handler can ask for another round by raising
        // it.
        playStats_.RequestDropPieces = false;
        if (const int drops = boardMgr_.DropPieces(); drops > 0) {
            totalDropCount += drops;
            co_await showFall();
            if (playStats_.ExtraDropTime > 0) co_await Seconds(std::exchange(playStats_.ExtraDropTime, 0));
        }

        playStats_.AfterDropFXAnim = 0;
        gameE_.OnAfterDropPieceStep.Raise();
        // A handler has started something that needs showing; the extra round then lets pieces
        // drop into any space it left.
        if (std::exchange(playStats_.AfterDropFXAnim, 0) > 0) {
            playStats_.RequestDropPieces = true;
            co_await showFall();
        }

        // The total covers all rounds so far, and the event goes out in each round, even when
        // nothing fell.
        gameE_.OnCompleteDropPieces.Raise(totalDropCount);
        if (playStats_.ExtraShatterWhiteTime > 0)
            co_await Seconds(std::exchange(playStats_.ExtraShatterWhiteTime, 0));
    } while (playStats_.RequestDropPieces);
}

Routine TurnSequence::showFall() {
    co_await NextFrame();
    dropSprites();
    co_await Seconds(fxConfig_.DelayDropPiece);
}

void TurnSequence::dropSprites() {
    for (WholePieceDisplay* display : gameE_.OnDropAllSpriteCall) display->DropAllSprite();
    gameE_.RequestDropAllSprite.Raise();
}

Routine TurnSequence::clearRows() {
    const float delay =
        fxConfig_.DelayPreDestroyPiece + std::exchange(playStats_.ExtraDelayPreDestroyPiece, 0);
    // Handlers get the very delay that is waited for below, so their effects can end as the pieces
    // go.
    gameE_.OnPreDestroyPiece.Raise(boardMgr_.DestroyData(), delay);
    co_await Seconds(delay);

    boardMgr_.CallDestroyPiece();
    if (playStats_.ExtraDestroyTime > 0) {
        co_await Seconds(fxConfig_.DelayPreDestroyPiece + std::exchange(playStats_.ExtraDestroyTime, 0));
    }
    gameE_.OnAfterDestroyData.Raise(boardMgr_.DestroyData());
}

Routine TurnSequence::breakPieces() {
    // Taken and cleared before the call, so a request made during the shattering is not wiped out.
    const CellLayerColor colors = std::exchange(playStats_.RequestShatter, CellLayerColor::NONE);
    if (colors != CellLayerColor::NONE) boardMgr_.ShatterPiece(colors);

    // A piece that goes with one column may ask for more.
    while (playStats_.RequestDestroyColumn != 0)
        boardMgr_.DestroyColumn(std::exchange(playStats_.RequestDestroyColumn, 0));
    // Noted after the columns are destroyed, since that may ask for shattering, and before the
    // loop below sets the request to zero.
    const bool shattersColumns = playStats_.RequestShatterColumn != 0;
    while (playStats_.RequestShatterColumn != 0)
        boardMgr_.ShatterColumn(std::exchange(playStats_.RequestShatterColumn, 0));

    if (colors != CellLayerColor::NONE || shattersColumns) co_await Seconds(fxConfig_.DelayShatterPiece);
}

Routine TurnSequence::letPiecesAct() {
    int& actions = playStats_.RequestPreFXDoneDropPieceStepCount;
    actions = 0;
    // Stops at the first step in which a piece acts. The later steps wait until the board has
    // resolved again, and the count then restarts from step 0.
    for (int step = 0; step < GameEvents::MaxOrderOnPreFXDoneDropPieceStep && actions == 0; ++step) {
        gameE_.OnPreFXDoneDropPieceStep.Raise(step);
    }
    if (actions > 0 && std::exchange(playStats_.RequestPlayDropAnim, false)) co_await showFall();
}

Routine TurnSequence::flip() {
    isFlipBoard_ = !isFlipBoard_;
    // Pieces first move to the opposite side, step by step until none can go further, while the
    // view is still the old one.
    while (boardMgr_.DropUp() > 0) {
        dropSprites();
        co_await Seconds(fxConfig_.DelayDropPiece);
    }
    // The board and the camera turn together, so nothing moves on the screen; only "down" has changed.
    boardMgr_.FakeFlip();
    turnCamera();
    gameE_.OnFlipBoard.Raise(isFlipBoard_);
}

void TurnSequence::ResetFlip() {
    isFlipBoard_ = false;
    turnCamera();
}

// Sets the angle outright instead of adding to it, so repeated calls do no harm.
void TurnSequence::turnCamera() const {
    Global::Instance->GCamera->Object().Local.Rotation = isFlipBoard_ ? 180 : 0;
}

void TurnSequence::endTurn() {
    boardMgr_.CalculateAfterDropped();
    SavedBoard& saved = saveGameMgr_.SavedPack().SaveData;
    saved.BoardScore = playStats_.Score;
    // Emptied before the events below, so whatever a handler adds stays in the save.
    saved.HangingPieces.clear();

    gameE_.OnDoneDropPieceTier1.Raise();
    for (WholePieceDisplay* display : gameE_.OnDoneWholePieceCall) display->OnDoneDrop();
    for (int order = 0; order < GameEvents::MaxOrderOnDoneDropPiece; ++order)
        gameE_.OnDoneDropPiece.Raise(order);
}

}  // namespace zorvane
