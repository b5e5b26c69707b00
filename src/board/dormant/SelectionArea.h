#pragma once

#include "engine/scene/SceneObject.h"

namespace zorvane {

class Camera;
class PiecePlacement;
struct PieceData;

/// A tray of three slots under the board, each with a piece that the player can drag out. The slots come
/// from the scene; while the tray is active it hands the first finger to the slot under it.
class SelectionArea : public Component {
public:
    SelectionArea(SceneObject& object, PiecePlacement& piece1, PiecePlacement& piece2,
                  PiecePlacement& piece3);

    PiecePlacement& PiecePlacement1;
    PiecePlacement& PiecePlacement2;
    PiecePlacement& PiecePlacement3;

    void SetPiece1(const PieceData& pieceData) { setPiece(PiecePlacement1, pieceData); }
    void SetPiece2(const PieceData& pieceData) { setPiece(PiecePlacement2, pieceData); }
    void SetPiece3(const PieceData& pieceData) { setPiece(PiecePlacement3, pieceData); }
    /// The slot that the finger holds.
    PiecePlacement* SelectedPiece() const { return selectedPiece_; }

private:
    void Update() override;
    static void setPiece(PiecePlacement& placement, const PieceData& pieceData);
    PiecePlacement* slotAt(Float2 screen) const;

    Camera& gCamera_;
    ObjectLayer selectionPlacementLayer_;
    PiecePlacement* selectedPiece_ = nullptr;
};

}  // namespace zorvane
