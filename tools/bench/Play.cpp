/*
 * Plays a match by itself: once the game has settled, each turn copies the board into buffers,
 * searches them for hints, shows them to the caller, and then makes a slide on the live board.
 */
#include "bench/Play.h"

#include "board/BoardManager.h"
#include "driver/Harness.h"
#include "engine/base/Random.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/hints/GuideJob.h"
#include "shell/hints/GuideManager.h"

namespace zorvane {
namespace {

void playTurn(Harness& game, const GuideBuffers& searched, Random& random) {
    const std::vector<PiecePtr>& pieces = Global::Instance->BoardMgr->Pieces();
    // Result[Best] holds the slot of the best hint, not the hint; a value below First means there
    // is none.
    if (const int best = searched.Result[HintSlot::Best]; best >= HintSlot::First) {
        const Hint hint = Hint::FromCode(searched.Result[best]);
        game.Slide(pieces[hint.PieceIndex]->CellOf(0), hint.ToColumn - hint.FromColumn);
    } else {
        game.Slide(random.Pick(pieces)->CellOf(0), random.Range(-2, 3));
    }
    Global::Instance->GameE->RequestDropPieces.Raise();
}

}  // namespace

void PlayMatch(Harness& game, GameMode mode, Random& random,
               const std::function<void(const GuideBuffers&)>& eachTurn) {
    const Global& global = *Global::Instance;
    global.GameE->RequestNewLevel.Raise(mode, GameDifficult::Normal, GameOption::None);
    GuideBuffers board;
    while (game.Settle() && global.PlayStats->IsPlaying) {
        if (global.PlayStats->PopupCounter > 0) game.Back();
        // Piece indices in the hints refer to this snapshot, so the live pieces must stay
        // unchanged until playTurn has used them.
        GuideManager::TakeSnapshot(*global.BoardMgr, board);
        GuideJob::Execute(board);
        if (eachTurn) eachTurn(board);
        playTurn(game, board, random);
    }
}

}  // namespace zorvane
