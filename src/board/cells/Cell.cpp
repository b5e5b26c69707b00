/*
 * Keeps the stack of layers in one square and the draw order that follows from it. A new layer
 * comes from the factory, gets its data in place, and is then sorted in by insert, which also
 * makes this cell its parent. The type must be set before insertion, because the sorted search
 * relies on it. Layers leave through RemoveLayer, which unlists them before they go back to their
 * pool.
 */
#include "board/cells/Cell.h"

#include <algorithm>

#include "board/cells/BaseCellLayer.h"
#include "shell/Global.h"
#include "view/Factory.h"
#include "view/Layers.h"

namespace zorvane {
namespace {

// Draw order is ten times the type's value plus ten times the place in the stack: a Normal layer
// (2) put in above one background gets 20 + 10 * 1 = 30.
constexpr int OrderStep = 10;

int layerOrder(const ICellLayer* layer) {
    return OrderStep * ValueOf(layer->Type);
}

}  // namespace

template <class Test>
ICellLayer* Cell::lowest(Test test) const {
    const auto found = std::ranges::find_if(layers_, [&](const ICellLayer* layer) { return test(*layer); });
    return found == layers_.end() ? nullptr : *found;
}

ICellLayer& Cell::AddSprLayer(LayerType type, CellLayerMask mask, LayerTextureId id, CellLayerColor color) {
    return place(Global::Instance->Factory->GetSprLayer(type), type, mask, id, color);
}

ICellLayer& Cell::AddWholeSprLayer(LayerType type, CellLayerMask mask, LayerTextureId id,
                                   CellLayerColor color) {
    return place(Global::Instance->Factory->GetWholeLayer(), type, mask, id, color);
}

ICellLayer& Cell::place(ICellLayer& layer, LayerType type, CellLayerMask mask, LayerTextureId id,
                        CellLayerColor color) {
    layer.SetData(type, mask, id, color);
    layer.SetOrder(layerOrder(&layer) + OrderStep * insert(layer));
    return layer;
}

int Cell::insert(ICellLayer& layer) {
    layer.Object().SetParent(Object());
    layer.Object().Local.Position = {0, 0};
    layer.SetLayer(SortingLayers::Block);
    layer.SetParentCell(*this);
    // The lower bound puts a layer beneath those of its own type, so of several alike the newest
    // is the one that queries find first.
    const auto at =
        layers_.insert(std::ranges::lower_bound(layers_, layerOrder(&layer), {}, layerOrder), &layer);
    return static_cast<int>(at - layers_.begin());
}

void Cell::MoveLayer(ICellLayer& layer) {
    // This must come before insert, which overwrites the parent cell. The layer has to be in a
    // cell already.
    std::erase(layer.ParentCell()->layers_, &layer);
    insert(layer);
}

void Cell::MoveLayerAnim(ICellLayer& layer) {
    SceneObject* picture = layer.Picture();
    // Read before the move, since the new parent would shift the picture along with the layer.
    const Float2 seenAt = picture ? picture->Position() : Float2(0);
    MoveLayer(layer);
    if (picture) picture->SetPosition(seenAt);
}

void Cell::RemoveLayer(ICellLayer& layer) {
    // A layer that this cell does not hold is left alone, so a second removal does not return it
    // to the pool twice.
    if (std::erase(layers_, &layer) > 0) layer.ReturnLayerAnim();
}

void Cell::RemoveLayer(LayerType type, bool callEvent) {
    std::optional<CellLayerMask> lastMask;
    while (ICellLayer* layer = GetCellLayer(type)) {
        lastMask = layer->Mask;
        RemoveLayer(*layer);
    }
    // One event covers the whole batch and carries the mask of the last layer removed; when
    // nothing matched, none is raised.
    if (lastMask && callEvent) OnRemoveCellLayer.Raise(type, *lastMask);
}

void Cell::RemoveLayer(CellLayerMask mask, bool callEvent) {
    const std::size_t before = layers_.size();
    // The arguments are the other way round from GetCellLayer: Placeable and Background together
    // (12) take out a layer that is only Placeable (4), while a query for 12 needs both flags on
    // one layer.
    while (ICellLayer* layer = lowest([=](const ICellLayer& it) { return HasAll(mask, it.Mask); }))
        RemoveLayer(*layer);
    if (layers_.size() < before && callEvent) OnRemoveCellLayer.Raise(LayerType::None, mask);
}

void Cell::Reset() {
    while (!layers_.empty()) RemoveLayer(*layers_.back());
}

ICellLayer* Cell::GetCellLayer(LayerType type) const {
    return lowest([=](const ICellLayer& layer) { return layer.Type == type; });
}

ICellLayer* Cell::GetCellLayer(CellLayerMask mask) const {
    return lowest([=](const ICellLayer& layer) { return HasAll(layer.Mask, mask); });
}

ICellLayer* Cell::GetCellLayer(CellLayerMask mask, int tag) const {
    return lowest([=](const ICellLayer& layer) { return HasAll(layer.Mask, mask) && layer.Tag == tag; });
}

int Cell::GetNumberOfLayerType(LayerType type) const {
    return static_cast<int>(std::ranges::count(layers_, type, &ICellLayer::Type));
}

bool Cell::HasPiece(const Piece& piece) const {
    return lowest([&](const ICellLayer& layer) { return layer.GetPiece() == &piece; }) != nullptr;
}

void Cell::OnLayerBehaviorEvent(CellLayerBehaviorType type) {
    for (std::size_t i = layers_.size(); i-- > 0;) {
        // A reaction may take out several layers, so the index is checked against the present size
        // before use.
        if (i < layers_.size() && layers_[i]->OnLayerBehaviorEvent(type)) return;
    }
}

}  // namespace zorvane
