#pragma once

#include "board/dormant/Countdown.h"
#include "board/pieces/Piece.h"

namespace zorvane {

/// The gravity piece. It counts the turns down, then turns the board upside down for a while. A cleared row
/// takes all of it.
class GravityPiece : public Piece {
public:
    using Piece::Piece;

    int WaitingCounter() const { return waitingCounter_; }
    bool IsActived() const { return isActived_; }
    LayerTextureId GetTextureId(const PieceNodeConnect& /*block*/) const override {
        return isActived_ ? LayerTextureId::Spr1111 : LayerTextureId::SprGravity;
    }

private:
    void onCreated() override;
    bool PreRemovePoint(Int2 point) override;

    void countDown();

    int waitingCounter_ = 0;
    bool isActived_ = false;
    Countdown countdown_;
};

}  // namespace zorvane
