#pragma once

namespace zorvane {

class PieceCollection;
class SelectionArea;

/// Fills the tray with pieces drawn from a collection.
class PieceLevelSelector {
public:
    explicit PieceLevelSelector(const PieceCollection& collection) : collection_(collection) {}

    /// A random piece in each slot, the first slot first. A collection without pieces leaves the tray as
    /// it is.
    void SetNext3Piece(SelectionArea& selection) const;

private:
    const PieceCollection& collection_;
};

}  // namespace zorvane
