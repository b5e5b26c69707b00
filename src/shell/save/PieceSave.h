#pragma once

#include "board/cells/LayerTypes.h"
#include "board/pieces/PieceMask.h"
#include "board/pieces/PieceShape.h"
#include "engine/base/Math.h"

namespace zorvane {

class BinaryReader;
class BinaryWriter;

/// One piece in the save file.
struct PieceSave {
    static constexpr std::size_t ByteSize = 24;

    PieceMask Mask = PieceMask::Normal;
    PieceShape Shape = PieceShape::P1x1;
    Int2 Position{0, 0};
    CellLayerColor Color = CellLayerColor::COLOR1;
    int Extras = 0;
    /// The serial number of the piece that keeps this record up to date, or 0. Not written to the file.
    int Keeper = 0;

    static PieceSave LoadFromBinary(BinaryReader& reader);
    void SaveToBinary(BinaryWriter& writer) const;
};

}  // namespace zorvane
