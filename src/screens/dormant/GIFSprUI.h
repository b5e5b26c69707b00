#pragma once

#include <vector>

#include "engine/ui/Image.h"

namespace zorvane {

/// A flip book of at least one picture, which runs on while the game's time is stopped.
class GIFSprUI : public Component {
public:
    GIFSprUI(SceneObject& object, Image& display, std::vector<const Sprite*> sprites, float fps)
        : Component(object), display_(display), sprites_(std::move(sprites)), delay_(1 / fps) {}

private:
    void OnEnable() override { show(0); }

    void Update() override {
        delayCounter_ += unscaledDeltaTime();
        if (delayCounter_ >= delay_) show((index_ + 1) % sprites_.size());
    }

    void show(std::size_t index) {
        index_ = index;
        delayCounter_ = 0;
        display_.Picture = sprites_[index];
    }

    Image& display_;
    std::vector<const Sprite*> sprites_;
    float delay_;
    float delayCounter_ = 0;
    std::size_t index_ = 0;
};

}  // namespace zorvane
