/*
 * Lets rockets add rows to a clear. CheckDestroy writes the rows into two bit masks shared with
 * the caller and then fires the effect, which runs once per piece, while rows are added on every
 * call. A shattered tall rocket becomes single blocks that hold handles to each other.
 */
#include "board/kinds/ClearRowPiece.h"

#include <algorithm>
#include <utility>

#include "board/PieceDestroyData.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/PrefabReference.h"
#include "view/effects/RocketFlyFX.h"
#include "view/sound/SoundID.h"

namespace zorvane {

// A row is new only if rowCheck lacks it, so that test must come before the bit is set. With row 3
// already in, adding 3 leaves the next mask alone, while adding 5 sets bit 5 in both.
void RocketPiece::addRow(int row, std::uint64_t& rowCheck, std::uint64_t& nextClearPieceCheck) {
    nextClearPieceCheck |= LineBit(row) & ~rowCheck;
    rowCheck |= LineBit(row);
}

void RocketPiece::launch() {
    constexpr float countdown = 0.5f;
    if (std::exchange(spawnedRocketFx_, true)) return;
    for (int block = 0; block < BlockCount(); ++block)
        factory_.GetRocketFly().Object().SetPosition(Float2(CellOf(block)) + 0.5f);
    // Raises the delay to at least 0.5 and keeps a longer one that is already set.
    playStats_.ExtraDelayPreDestroyPiece = std::max(playStats_.ExtraDelayPreDestroyPiece, countdown);
    gameE_.RequestPlaySFX.Raise(SoundID::ROCKET_DESTROY);
}

void ClearRowPiece::CheckDestroy(std::uint64_t& rowCheck, std::uint64_t& nextClearPieceCheck) {
    for (int block = 0; block < BlockCount(); ++block) addRow(CellOf(block).y, rowCheck, nextClearPieceCheck);
    launch();
}

// Each block is linked to all the others but not itself: three blocks get two links each.
void ClearRowPiece::Shatter() {
    const std::vector<PiecePtr> singles = breakInto(*prefabRef_.Piece1x1Rocket);
    for (const PiecePtr& single : singles) {
        auto* rocket = dynamic_cast<ClearSingleRowPiece*>(single.get());
        for (const PiecePtr& sibling : singles) {
            if (rocket && sibling != single) rocket->AddLinkedPiece(*sibling);
        }
    }
}

// Adds the siblings' present rows, not its own. Siblings that are gone or destroyed add nothing,
// but the rocket still launches.
void ClearSingleRowPiece::CheckDestroy(std::uint64_t& rowCheck, std::uint64_t& nextClearPieceCheck) {
    for (const Handle<Piece>& sibling : linkedPiece_) {
        if (sibling && !sibling->IsDestroyed()) addRow(sibling->Position().y, rowCheck, nextClearPieceCheck);
    }
    launch();
}

}  // namespace zorvane
