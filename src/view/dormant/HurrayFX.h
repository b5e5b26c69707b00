#pragma once

#include "engine/routines/Routine.h"
#include "view/effects/OneShotFX.h"

namespace zorvane {

class SpriteRenderer;
class TextRenderer;
struct Sprite;

/// A plainer combo banner: a picture and a count, which fade in as soon as it is taken, and out again.
class HurrayFX : public OneShotFX {
public:
    HurrayFX(SceneObject& object, SpriteRenderer& hurraySpr, TextRenderer& comboText)
        : OneShotFX(object), HurraySpr(hurraySpr), ComboText(comboText) {}

    SpriteRenderer& HurraySpr;
    TextRenderer& ComboText;
    float ActiveTime = 1.5f;

    void SetHurraySpr(const Sprite& sprite, int number);
    void ReturnToPool() override;

private:
    void OnEnable() override { Object().StartRoutine(show()); }
    Routine show();
    void fadeTo(float alpha);
};

}  // namespace zorvane
