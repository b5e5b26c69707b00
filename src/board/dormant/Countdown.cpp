/*
 * Borrows a number layer from the factory and hangs it on a piece's display; until Attach has
 * found a block, the other calls do nothing.
 */
#include "board/dormant/Countdown.h"

#include <string>

#include "board/cells/BaseCellLayer.h"
#include "engine/render/TextRenderer.h"
#include "view/Factory.h"
#include "view/displays/BasePieceDisplay.h"

namespace zorvane {

void Countdown::Attach(Factory& factory, BasePieceDisplay& display) {
    if (display.CellLayers().empty()) return;
    layer_ = &factory.GetNumberLayer();
    display.AddChildLayer(*layer_);
}

void Countdown::Show(int value) {
    if (layer_) layer_->Label.SetText(std::to_string(value));
}

void Countdown::SetUpsideDown(bool upsideDown) {
    if (layer_) layer_->Object().Local.Rotation = upsideDown ? 180 : 0;
}

void Countdown::Release(Factory& factory, BasePieceDisplay* display) {
    if (!layer_) return;
    // Unlinked before it is returned, or the parent block would return the same layer again when
    // it goes back itself.
    if (display) display->RemoveChildLayer(*layer_);
    factory.ReturnLayer(*layer_);
    layer_ = nullptr;
}

}  // namespace zorvane
