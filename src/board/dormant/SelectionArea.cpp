/*
 * Routes the first touch to one of three slots. The slot is looked up once, when the touch begins,
 * and kept in selectedPiece_, so later moves and the release reach it even when the finger has
 * left it.
 */
#include "board/dormant/SelectionArea.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "services/helpers/Helper.h"
#include "shell/Global.h"
#include "view/Layers.h"
#include "view/dormant/PiecePlacement.h"

namespace zorvane {

// The camera is read from Global here and kept as a reference, so it must exist before the tray
// and outlive it.
SelectionArea::SelectionArea(SceneObject& object, PiecePlacement& piece1, PiecePlacement& piece2,
                             PiecePlacement& piece3)
    : Component(object),
      PiecePlacement1(piece1),
      PiecePlacement2(piece2),
      PiecePlacement3(piece3),
      gCamera_(*Global::Instance->GCamera),
      selectionPlacementLayer_(ObjectLayers::SelectionPiece) {}

void SelectionArea::setPiece(PiecePlacement& placement, const PieceData& pieceData) {
    placement.SetActive(true);
    placement.SetData(pieceData);
}

void SelectionArea::Update() {
    const std::optional<Touch> touch = Korvel::Helper::GetTouch();
    if (!touch) return;
    switch (touch->Phase) {
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (selectedPiece_) selectedPiece_->MouseDrag(touch->Position);
            break;
        case TouchPhase::Began:
            // A touch that begins beside the slots stores null, and the rest of that touch is then
            // ignored.
            selectedPiece_ = slotAt(touch->Position);
            if (selectedPiece_) selectedPiece_->MouseDown(touch->Position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // The slot is let go only after MouseUp, so SelectedPiece() still names it during that
            // call. A cancelled touch ends the same way as a lifted finger.
            if (selectedPiece_) selectedPiece_->MouseUp(touch->Position);
            selectedPiece_ = nullptr;
            break;
    }
}

PiecePlacement* SelectionArea::slotAt(Float2 screen) const {
    // The camera looks straight at the board, so its ray meets the tray where the finger is.
    std::array<BoxCollider*, 1> hits{};
    // There is room for one hit only, so no choice is made between colliders that overlap.
    const std::span<BoxCollider*> found =
        CollidersAt(GetScene(), gCamera_.ScreenToWorld(screen), selectionPlacementLayer_, hits);
    // The collider may sit on a child object, so the slot is looked for up the hierarchy.
    return found.empty() ? nullptr : found.front()->Object().GetInParents<PiecePlacement>();
}

}  // namespace zorvane
