#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

namespace zorvane {

class SkinnedSprite;
class SpriteRenderer;
struct Bone;
struct Sprite;

/// A check of skinning by eye: a sprite on three bones that, after a while, changes its picture and one of
/// its bones. It acts only in a scene that carries it.
class TestBones : public Component {
public:
    TestBones(SceneObject& object, SkinnedSprite& skin, SpriteRenderer& sprRender)
        : Component(object), Skin(skin), SprRender(sprRender) {}

    SkinnedSprite& Skin;
    const Bone* Trans1 = nullptr;
    const Bone* Trans2 = nullptr;
    const Bone* Trans3 = nullptr;
    const Bone* Trans4 = nullptr;
    SpriteRenderer& SprRender;
    const Sprite* Spr = nullptr;
    const Sprite* Spr2 = nullptr;

private:
    void OnFirstFrame() override { Object().StartRoutine(swap()); }
    Routine swap();
};

}  // namespace zorvane
