#pragma once

#include "view/displays/FragmentPieceDisplay.h"
#include "view/displays/Ghost.h"

namespace zorvane {

class OuterGumQuad;
class SprLayer;

/// Draws a gum piece: four beads, and one blob around them. Every block carries a soft field that only the
/// gum camera sees; at the end of each frame their sum is photographed for the blob's quad.
class ChewingGumDisplay : public FragmentPieceDisplay {
public:
    ChewingGumDisplay(Piece& piece, std::span<ICellLayer* const> layers);

    PieceShape Shape() const override { return shape_; }
    /// The piece has come to rest in this shape.
    void UpdateShape(PieceShape shape);

    void SetAlpha(float alpha) override;
    void Move(Int2 /*position*/) override { ghost_.Follow(lowestPos()); }
    void HideLastPosition() override { ghost_.Suppress(); }
    void PieceDropped() override { ghost_.Hide(); }
    void PieceReturned() override { ghost_.Settle(lowestPos()); }
    void Drop(int /*rows*/) override { ghost_.Hide(); }
    void CleanUp() override;

private:
    Int2 lowestPos() const;
    void addOuterGum(ICellLayer& block);
    void onLateUpdate();

    PieceShape shape_ = PieceShape::None;
    Ghost ghost_;
    OuterGumQuad& quad_;
    std::vector<SprLayer*> outerGumSprs_;
    Subscription lateUpdate_;
};

}  // namespace zorvane
