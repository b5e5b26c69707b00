#pragma once

#include "board/pieces/Piece.h"

namespace zorvane {

/// What both rockets share: a clear that reaches one sets it off, once, and it takes more rows with it.
class RocketPiece : public Piece {
public:
    using Piece::Piece;

protected:
    static void addRow(int row, std::uint64_t& rowCheck, std::uint64_t& nextClearPieceCheck);
    void launch();

private:
    bool spawnedRocketFx_ = false;
};

/// The tall rocket: it clears every row it stands in.
class ClearRowPiece : public RocketPiece {
public:
    using RocketPiece::RocketPiece;

    void CheckDestroy(std::uint64_t& rowCheck, std::uint64_t& nextClearPieceCheck) override;
    void Shatter() override;
    LayerTextureId GetTextureId(const PieceNodeConnect& /*block*/) const override {
        return LayerTextureId::Clear;
    }
};

/// One block of a broken rocket: it clears the rows of the others, wherever they have got to.
class ClearSingleRowPiece : public RocketPiece {
public:
    using RocketPiece::RocketPiece;

    const std::vector<Handle<Piece>>& LinkedPiece() const { return linkedPiece_; }
    void AddLinkedPiece(Piece& piece) { linkedPiece_.emplace_back(piece); }

    void CheckDestroy(std::uint64_t& rowCheck, std::uint64_t& nextClearPieceCheck) override;
    LayerTextureId GetTextureId(const PieceNodeConnect& /*block*/) const override {
        return LayerTextureId::ClearSingle;
    }

private:
    std::vector<Handle<Piece>> linkedPiece_;
};

}  // namespace zorvane
