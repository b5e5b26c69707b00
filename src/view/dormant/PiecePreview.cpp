/*
 * Holds a preview's layers and its white tint of alpha 0.4, which is set once, and hands the
 * newest layer back through the helper shared with the tray.
 */
#include "view/dormant/PiecePreview.h"

#include "shell/Global.h"
#include "view/dormant/TrayLayers.h"

namespace zorvane {

void PiecePreview::tryInit() {
    constexpr std::size_t layerRoom = 20;
    if (isInited_) return;
    isInited_ = true;
    previewColor_ = White.WithAlpha(0.4f);
    layers_.reserve(layerRoom);
}

void PiecePreview::ShowAtFirstPivot(Float2 pos) {
    Object().SetPosition(pos - pivot_);
}

void PiecePreview::RemoveLastLayer() {
    RemoveLastTrayLayer(layers_, *Global::Instance->Factory);
}

}  // namespace zorvane
