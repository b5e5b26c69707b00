#pragma once

#include "board/pieces/Piece.h"

namespace zorvane {

/// Hands the finger to the piece under it, and turns a quick swipe down into a drop.
class BoardTouch {
public:
    /// The block that the finger holds, if any.
    ICellLayer* SelectedLayer() const { return selected_ ? selectedLayer_ : nullptr; }

    /// Once a frame.
    void Update();
    /// Forgets the piece without a word to it, for when the board is about to be emptied.
    void Forget() { selected_ = nullptr; }

private:
    void begin(Float2 screen);
    void end(Float2 screen);
    void cancel();
    bool isSwipeDown(Float2 screen) const;

    GameEvents& gameE_ = *Global::Instance->GameE;
    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;

    PiecePtr selected_;
    ICellLayer* selectedLayer_ = nullptr;
    Float2 tapDownPos_{0, 0};
    double timeStartTap_ = 0;
};

}  // namespace zorvane
