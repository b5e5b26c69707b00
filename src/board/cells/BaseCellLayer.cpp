/*
 * Ties a layer to its cell, piece, children and behaviours from the time it leaves its pool until
 * it goes back. Init fetches the shared services, OnOutOfPool resets what an earlier use left
 * behind, and SetData and SetParentCell then place the layer. Destroy goes through the cell, which
 * drops the layer from its stack and calls ReturnLayerAnim, and that hands it to the factory.
 */
#include "board/cells/BaseCellLayer.h"

#include <utility>

#include "board/cells/Cell.h"
#include "board/cells/CellLayerBehavior.h"
#include "board/pieces/Piece.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"
#include "shell/SinglePlayStatistics.h"
#include "view/Factory.h"

namespace zorvane {

void BaseCellLayer::SetPiece(Piece& piece) {
    piece_ = piece;
}

void BaseCellLayer::SetParentCell(Cell& cell) {
    parentCell_ = &cell;
    // The base version empties the behaviour list, so behaviours have to be added after the layer
    // is in its cell.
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
    factory_->ReturnLayer(*this);
}

void BaseCellLayer::AddBehavior(std::shared_ptr<CellLayerBehavior> behavior) {
    behaviors_.emplace_back(std::move(behavior))->StartBehavior();
}

void BaseCellLayer::RemoveBehavior(const CellLayerBehavior& behavior) {
    std::erase_if(behaviors_, [&](const auto& held) { return held.get() == &behavior; });
}

bool BaseCellLayer::OnLayerBehaviorEvent(CellLayerBehaviorType type) {
    bool consumed = false;
    // Over a copy: a behaviour may remove itself, or the whole layer. A layer back in its pool has ended its
    // behaviours, and the rest hear nothing more.
    for (const auto& behavior : std::vector(behaviors_)) {
        if (IsInPool()) break;
        // The call is made even when an earlier behaviour has used the event up, so behaviours on
        // one layer do not hide it from each other.
        consumed |= behavior->OnBehaviorEvent(type);
    }
    return consumed;
}

void BaseCellLayer::Init() {
    MonoPoolable::Init();
    const Global& global = *Global::Instance;
    prefabRef_ = global.PrefabRef;
    factory_ = global.Factory;
    gameE_ = global.GameE;
    fxConfig_ = global.GFXConfig;
    themeData_ = global.PlayStats->SelectedThemeData;
    childLayers_.reserve(5);
    behaviors_.reserve(5);
}

void BaseCellLayer::OnOutOfPool() {
    MonoPoolable::OnOutOfPool();
    // The subscription is dropped in the pool, so a theme change there goes unheard and the theme
    // must be read afresh.
    themeData_ = Global::Instance->PlayStats->SelectedThemeData;
    Object().Local = {};
    Mask = CellLayerMask::None;
    destroyable_ = true;
    Tag = 0;
    themeChange_ = gameE_->OnThemeChange.Subscribe(this, &BaseCellLayer::onThemeChange);
}

void BaseCellLayer::OnReturnToPool() {
    MonoPoolable::OnReturnToPool();
    for (const auto& behavior : behaviors_) behavior->EndBehavior();
    behaviors_.clear();
    for (BaseCellLayer* child : childLayers_) child->ReturnLayerAnim();
    childLayers_.clear();
    Object().Detach();
    piece_ = {};
    themeChange_.Reset();
}

}  // namespace zorvane
