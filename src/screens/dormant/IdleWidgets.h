#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"

namespace zorvane {

/// A holder for a hand hint. When the hand shows is for the in-game screen to say.
class HandShowUI : public Component {
public:
    using Component::Component;

    float DelayShow = 3;
};

class RemainFruitEle : public Component {
public:
    RemainFruitEle(SceneObject& object, SpriteRenderer& renderer) : Component(object), renderer_(renderer) {}

    void SetSprite(const Sprite* sprite) { renderer_.Image = sprite; }

private:
    SpriteRenderer& renderer_;
};

/// A row for the fruit that is left to collect. No mode has fruit, so it only ever makes room for them.
class RemainFruitUI : public Component {
public:
    using Component::Component;

    void SetFruitAmount(int /*amount*/) { sprs_.reserve(50); }

private:
    std::vector<RemainFruitEle*> sprs_;
};

}  // namespace zorvane
