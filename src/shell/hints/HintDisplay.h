#pragma once

#include "board/pieces/Piece.h"
#include "engine/animation/Tween.h"

namespace zorvane {

class SpriteDisplay;

/// Draws one hint: the piece's outline at its target, the piece itself leaning that way, and an arrow.
class HintDisplay {
public:
    /// A piece that is not drawn whole has no outline to show: its hint only removes the one on display.
    void Show(Piece& piece, Int2 target);
    /// Takes the hint off the screen, but remembers it for `ShowAgain`.
    void Hide();
    void ShowAgain();
    void Remove();

    bool IsShowing() const { return highlight_ != nullptr; }
    bool HasLostItsPiece() const { return piece_ && piece_->IsDestroyed(); }

private:
    void showHighlight(PieceShape shape);
    void liftPiece(SpriteDisplay& sprite);
    void startArrow();

    Factory& factory_ = *Global::Instance->Factory;
    const PrefabReference& prefabRef_ = *Global::Instance->PrefabRef;

    PiecePtr piece_;
    Int2 target_{0, 0};
    SpriteDisplay* highlight_ = nullptr;
    int orderBeforeLift_ = 0;
    Tween arrowTween_;
};

}  // namespace zorvane
