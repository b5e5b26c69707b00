/*
 * Draws a widget's sprite into its frame, or nothing when it has none.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"

namespace zorvane {

void Image::Paint(Painter& painter, const UIFrame& frame) {
    if (Picture) painter.Draw(*Picture, frame.ToScreen, frame.Bounds, Fill, Tint * frame.Tint, Surface);
}

}  // namespace zorvane
