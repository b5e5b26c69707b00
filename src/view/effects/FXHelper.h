#pragma once

#include <cstdint>
#include <span>

#include "engine/base/Event.h"
#include "view/effects/ShatterColorFX.h"

namespace zorvane {

class ICellLayer;
struct PieceDestroyData;
struct PieceDestroyElement;

/// Turns what happens in a turn into effects on the board, and tells the blackboard when the stack is in
/// danger.
class FXHelper {
public:
    /// This few rows from the top is danger.
    static constexpr int RedWarningRange = 3;

    void Init();
    void Dispose() { subscriptions_.Clear(); }

    /// Throws hammers from a cell at the pieces of a colour. False when there is none to break.
    bool ShowShatterColorFX(Int2 pos, CellLayerColor color) { return shatterColorFX_.ShowFXAt(pos, color); }

private:
    void onPreDestroyPiece(const PieceDestroyData& data, float delay);
    void onDestroyRow(const PieceDestroyElement& row, std::span<ICellLayer* const> layers, bool isSameColor);
    void onShatterColumn(std::uint64_t columns);
    void onDoneDropPiece(int order);
    void showHighlight(const Piece& piece);
    void hideHighlight();
    void hideWarning();

    GameEvents& gameE_ = *Global::Instance->GameE;
    Factory& factory_ = *Global::Instance->Factory;
    const BoardManager& boardMgr_ = *Global::Instance->BoardMgr;
    const PrefabReference& prefabRef_ = *Global::Instance->PrefabRef;
    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;

    ShatterColorFX shatterColorFX_;
    Subscriptions subscriptions_;
};

}  // namespace zorvane
