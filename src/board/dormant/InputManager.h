#pragma once

namespace zorvane {

class PiecePlacement;
class PiecePreview;

/// A place for the tray's input to live. For now it does nothing each frame, and nothing gives it a preview
/// or a slot.
class InputManager {
public:
    void Update() {}

    PiecePreview* piecePreview = nullptr;
    PiecePlacement* piecePlacement = nullptr;
};

}  // namespace zorvane
