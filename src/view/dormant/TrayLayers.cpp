/*
 * Takes the last layer off the list before handing it to the factory, so the list doesn't keep a
 * pointer to a returned layer.
 */
#include "view/dormant/TrayLayers.h"

#include "board/cells/BaseCellLayer.h"
#include "engine/base/Log.h"
#include "view/Factory.h"

namespace zorvane {

void RemoveLastTrayLayer(std::vector<BaseCellLayer*>& layers, Factory& factory) {
    if (layers.empty()) {
        Log::Error("A tray piece has no layer to remove");
        return;
    }
    BaseCellLayer& last = *layers.back();
    layers.pop_back();
    last.Object().Detach();
    factory.ReturnLayer(last);
}

}  // namespace zorvane
