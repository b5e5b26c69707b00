/*
 * Moves a tray piece with the finger and animates its lift and growth. SetData puts the slot at
 * rest, the mouse calls move the object and set the selected flag, and Update turns that flag into
 * a gradual change of the two child transforms. DoneDropped then hides the layers and stops the
 * collider.
 */
#include "view/dormant/PiecePlacement.h"

#include <algorithm>

#include "board/cells/BaseCellLayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "services/helpers/Helper.h"
#include "shell/Global.h"
#include "view/dormant/TrayLayers.h"

namespace zorvane {
namespace {

constexpr float SelectedTimeOffsetTime = 0.15f;
constexpr float MoveRatio = 1.2f;
constexpr std::size_t LayerRoom = 20;

}  // namespace

void PiecePlacement::tryInit() {
    if (isInited_) return;
    isInited_ = true;
    isSelected_ = false;
    // The resting place is read just once, before any drag, because SetData brings the piece back
    // here.
    startingPos_ = Object().Local.Position;
    layers_.reserve(LayerRoom);
    relateCellPosition_.reserve(LayerRoom);
}

void PiecePlacement::SetData(const PieceData& data) {
    tryInit();
    Object().Local.Position = startingPos_;
    selectedTimeOffset_ = 0;
    isDropped_ = false;
    Pivot.Local.Scale = Float2(selectedScaleRange_.x);
    SelectedTrans.Local.Position = {0, 0};
    Collider.SetEnabled(true);
    pieceData_ = &data;
}

Float2 PiecePlacement::toWorld(Float2 screen) const {
    return Global::Instance->GCamera->ScreenToWorld(screen);
}

void PiecePlacement::MouseDown(Float2 position) {
    tryInit();
    lastMousePos_ = toWorld(position);
    isSelected_ = true;
}

void PiecePlacement::MouseDrag(Float2 position) {
    const Float2 world = toWorld(position);
    // The drag adds up differences in world space, so the piece doesn't jump to the finger when it
    // is grabbed.
    Object().SetPosition(Object().Position() + (world - lastMousePos_) * MoveRatio);
    lastMousePos_ = world;
}

void PiecePlacement::MouseUp(Float2 /*position*/) {
    isSelected_ = false;
}

void PiecePlacement::Update() {
    // The share of the lift covered in this frame: 0.03 s of 0.15 s gives 0.2, so five such frames
    // complete it. A release midway goes back down from the point reached.
    const float step = deltaTime() / SelectedTimeOffsetTime;
    if (isSelected_ && selectedTimeOffset_ < 1) {
        selectedTimeOffset_ = std::min(selectedTimeOffset_ + step, 1.0f);
    } else if (!isSelected_ && selectedTimeOffset_ > 0) {
        selectedTimeOffset_ = std::max(selectedTimeOffset_ - step, 0.0f);
    } else {
        return;
    }
    SelectedTrans.Local.Position = SelectedOffset * selectedTimeOffset_;
    Pivot.Local.Scale = Float2(
        Korvel::Helper::EaseOutCubic(selectedScaleRange_.x, selectedScaleRange_.y, selectedTimeOffset_));
}

void PiecePlacement::DoneDropped() {
    for (BaseCellLayer* layer : layers_) layer->SetActive(false);
    Collider.SetEnabled(false);
    isDropped_ = true;
}

void PiecePlacement::RemoveLastLayer() {
    RemoveLastTrayLayer(layers_, *Global::Instance->Factory);
}

}  // namespace zorvane
