/*
 * Paints one sprite at its object's place, whole or confined to a mask.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace zorvane {

void SpriteRenderer::Paint(Painter& painter) {
    if (!Image) return;
    const Affine place = painter.View * Object().WorldMatrix();
    if (Mask) {
        // A mask without a picture hides the sprite, and both must share a page because the brush
        // carries only one.
        if (!Mask->Image || Mask->Image->Page != Image->Page) return;
        const Affine maskPlace = painter.View * Mask->Object().WorldMatrix();
        return painter.DrawMasked(*Image, place, *Mask->Image, maskPlace, Tint, Surface);
    }
    painter.Draw(*Image, place, area(), Fill, Tint, Surface);
}

Rect SpriteRenderer::WorldBounds() const {
    return Image ? BoundsOf(Object().WorldMatrix(), area()) : Rect{};
}

Rect SpriteRenderer::area() const {
    // Scaling both corners keeps the pivot at zero: bounds from -1 to 3 at size 8 become -2 to 6.
    // Needs an image.
    const Float2 stretch = Size ? *Size / Image->Bounds.Size() : Float2(1);
    return {Image->Bounds.Min * stretch, Image->Bounds.Max * stretch};
}

}  // namespace zorvane
