/*
 * Stores a piece as six 32-bit integers; these make up the 24 bytes of ByteSize, which must change
 * with them.
 */
#include "shell/save/PieceSave.h"

#include "shell/save/BinaryStream.h"

namespace zorvane {

PieceSave PieceSave::LoadFromBinary(BinaryReader& reader) {
    PieceSave record;
    record.Mask = PieceMask{reader.Int32()};
    record.Shape = PieceShape{reader.Int32()};
    record.Position.x = reader.Int32();
    record.Position.y = reader.Int32();
    record.Color = CellLayerColor{reader.Int32()};
    record.Extras = reader.Int32();
    return record;
}

void PieceSave::SaveToBinary(BinaryWriter& writer) const {
    // The order must match LoadFromBinary, as nothing in the record marks the fields.
    for (const int field : {ValueOf(Mask), ValueOf(Shape), Position.x, Position.y, ValueOf(Color), Extras}) {
        writer.Int32(field);
    }
}

}  // namespace zorvane
