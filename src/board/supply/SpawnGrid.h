#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace zorvane {

struct PieceData;

/// The cells taken by the pieces of one spawn, or of the starting layout. It knows nothing of the board's.
class SpawnGrid {
public:
    /// Empties it.
    void Reset(int width, int height);
    int Width() const { return width_; }
    int Height() const { return static_cast<int>(rows_.size()); }

    bool Fits(const PieceData& data, Int2 at) const;
    /// The most cells that any of the piece's rows would hold with it there.
    int FullestRowWith(const PieceData& data, Int2 at) const;
    void Mark(const PieceData& data, Int2 at);
    void Mark(Int2 cell);

private:
    int width_ = 0;
    std::vector<std::uint64_t> rows_;
};

}  // namespace zorvane
