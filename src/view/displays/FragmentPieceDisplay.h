/*
 * Passes each change of looks on to all the piece's layers with one value. UpdateTexture differs
 * in picking a texture for each block, and ChangeColor in skipping a colour already worn.
 */
#pragma once

#include "view/displays/BasePieceDisplay.h"

namespace zorvane {

/// Draws a piece block by block: each layer is its own picture, and moves with its cell.
class FragmentPieceDisplay : public BasePieceDisplay {
public:
    FragmentPieceDisplay(Piece& piece, std::span<ICellLayer* const> layers)
        : BasePieceDisplay(piece, layers, PieceDisplayType::Fragment) {}

    void UpdateTexture() override;
    void ChangeTexture(LayerTextureId id) override { forEachLayer(&ICellLayer::ChangeTexture, id); }
    void ChangeColor(CellLayerColor color, bool force) override;
    void ChangeMaterial(const Material& material) override {
        forEachLayer(&ICellLayer::SetMaterial, material);
    }
    void SetSortingLayer(SortingLayer layer) override { forEachLayer(&ICellLayer::SetLayer, layer); }
    void SetOrder(int order) override { forEachLayer(&ICellLayer::SetOrder, order); }
    void SetAlpha(float alpha) override { forEachLayer(&ICellLayer::ChangeAlpha, alpha); }
    void Hide() override { forEachLayer(&ICellLayer::Hide); }
    void Show() override { forEachLayer(&ICellLayer::Show); }
    void CleanUp() override;

private:
    // Calls one ICellLayer member on every layer, in block order. The arguments are not forwarded,
    // because the same ones serve each call. Once CleanCellLayer has emptied the list, it does
    // nothing.
    template <class Method, class... Args>
    void forEachLayer(Method method, const Args&... args) {
        for (ICellLayer* layer : cellLayers_) (layer->*method)(args...);
    }
};

}  // namespace zorvane
