#include "board/cells/BaseCellLayer.h"

#include <utility>

#include "board/cells/Cell.h"
#include "board/cells/CellLayerBehavior.h"
#include "board/pieces/Piece.h"
#include "view/Factory.h"

namespace zorvane {

void BaseCellLayer::SetPiece(Piece& piece) {
    piece_ = piece;
}

void BaseCellLayer::SetParentCell(Cell& cell) {
    parentCell_ = &cell;
    constructBehavior();
}

void BaseCellLayer::SetData(LayerType type, CellLayerMask mask, LayerTextureId id, CellLayerColor color) {
    Type = type;
    Mask = mask;
    Id = id;
    ColorId = color;
}

void BaseCellLayer::Destroy() {
    if (parentCell_) parentCell_->RemoveLayer(*this);
}

void BaseCellLayer::ReturnLayerAnim() {
    Global::Instance->Factory->ReturnLayer(*this);
}

void BaseCellLayer::AddBehavior(std::shared_ptr<CellLayerBehavior> behavior) {
    behaviors_.emplace_back(std::move(behavior))->StartBehavior();
}

void BaseCellLayer::RemoveBehavior(const CellLayerBehavior& behavior) {
    std::erase_if(behaviors_, [&](const auto& held) { return held.get() == &behavior; });
}

bool BaseCellLayer::OnLayerBehaviorEvent(CellLayerBehaviorType type) {
    bool consumed = false;
    // Over a copy: a behaviour may remove itself, or the whole layer.
    for (const auto& behavior : std::vector(behaviors_)) consumed |= behavior->OnBehaviorEvent(type);
    return consumed;
}

void BaseCellLayer::OnOutOfPool() {
    Object().Local = {};
    Mask = CellLayerMask::None;
    Tag = 0;
    MonoPoolable::OnOutOfPool();
}

void BaseCellLayer::OnReturnToPool() {
    MonoPoolable::OnReturnToPool();
    for (const auto& behavior : behaviors_) behavior->EndBehavior();
    behaviors_.clear();
    for (BaseCellLayer* child : childLayers_) child->ReturnLayerAnim();
    childLayers_.clear();
    Object().Detach();
    piece_ = {};
}

}  // namespace zorvane
