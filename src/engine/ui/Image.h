#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

namespace zorvane {

/// A sprite that fills its rectangle: sliced when it has borders, otherwise with its proportions kept.
class Image : public Widget {
public:
    Image(SceneObject& object, const Sprite* sprite)
        : Widget(object),
          Picture(sprite),
          Fill(sprite && sprite->BorderMin != Float2(0) ? SpriteFill::Sliced : SpriteFill::Fit) {}

    const Sprite* Picture;
    SpriteFill Fill;
    Material Surface;

    void Paint(Painter& painter, const UIFrame& frame) override;
};

}  // namespace zorvane
