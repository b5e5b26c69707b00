#pragma once

#include "board/pieces/Piece.h"

namespace zorvane {

/// The colour-splash piece. When it goes in play it paints the plain pieces around it in its own colour.
class ColorSplashPiece : public Piece {
public:
    using Piece::Piece;

    void Destroy(bool inGameDestroy) override;
    LayerTextureId GetTextureId(const PieceNodeConnect& /*block*/) const override {
        return LayerTextureId::SprColorSplash;
    }

private:
    void splash();
};

}  // namespace zorvane
