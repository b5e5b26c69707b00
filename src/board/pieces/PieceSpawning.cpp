/*
 * Creates pieces from their authored data. Both ways to spawn end in one switch, where the kind
 * picks the class to build; the setup carries everything the new piece is given.
 */
#include "board/kinds/ChewingGumPiece.h"
#include "board/kinds/ClearRowPiece.h"
#include "board/kinds/LockPiece.h"
#include "board/kinds/ShatterPiece.h"
#include "board/kinds/ShatterWhitePiece.h"
#include "board/pieces/PieceData.h"
#include "board/pieces/PieceDataHelper.h"

namespace zorvane {

// The packed mask is only passed along here; it has no say in which class is built.
PieceSetup PieceSetup::From(const PieceData& data, Int2 position, CellLayerColor color, bool isHanging,
                            bool addToBoard) {
    const PieceNode& node = Global::Instance->PieceDataHlp->GetPieceNode(data);
    return {data.Mask, data.PackedMask, node, position, color, isHanging, addToBoard};
}

// Compares the whole mask, so a value that equals none of the cases gives a plain `Piece`. A new
// kind with its own class needs a case here.
PiecePtr Piece::SpawnPiece(const PieceSetup& setup) {
    switch (setup.Mask) {
        case PieceMask::Lock: return Create<LockPiece>(setup);
        case PieceMask::Clear: return Create<ClearRowPiece>(setup);
        case PieceMask::ClearSingle: return Create<ClearSingleRowPiece>(setup);
        case PieceMask::Shatter: return Create<ShatterPiece>(setup);
        case PieceMask::ShatterWhite: return Create<ShatterWhitePiece>(setup);
        case PieceMask::ChewingGum: return Create<ChewingGumPiece>(setup);
        default: return Create<Piece>(setup);
    }
}

PiecePtr Piece::SpawnPiece(const PieceData& data, Int2 position, CellLayerColor color, bool isHanging,
                           bool addToBoard) {
    return SpawnPiece(PieceSetup::From(data, position, color, isHanging, addToBoard));
}

}  // namespace zorvane
