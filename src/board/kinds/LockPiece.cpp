/*
 * Makes a piece that can be grabbed but answers a drag by showing its lock.
 */
#include "board/kinds/LockPiece.h"

#include "view/Factory.h"
#include "view/displays/WholePieceDisplay.h"

namespace zorvane {

// The child display added here is the one MouseDrag uses to show the lock.
void LockPiece::onCreated() {
    WholeDisplay()->SprDisplay().AddChild(factory_.GetSpriteSoftDisplay());
    WholeDisplay()->RefreshSprDisplay();
}

void LockPiece::MouseDown(Float2 touch) {
    if (!refusesTouch()) grab(touch);
}

void LockPiece::MouseDrag(Float2 touch) {
    if (isSelected_ && offsetOf(touch) != 0) WholeDisplay()->SprDisplay().ChildDisplay()->ShowLock();
}

// Returning false lets BoardTouch go on to test the same touch for a swipe down.
bool LockPiece::MouseUp(Float2 /*touch*/) {
    isSelected_ = false;
    return false;
}

LayerTextureId LockPiece::GetTextureId(const PieceNodeConnect& block) const {
    switch (block.Side) {
        case NodeSide::Side1101: return LayerTextureId::LockSpr1101;
        case NodeSide::Side0101: return LayerTextureId::LockSpr0101;
        default: return LayerTextureId::LockSpr0111;
    }
}

}  // namespace zorvane
