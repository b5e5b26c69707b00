#pragma once

#include <functional>
#include <string>

#include "platform/Files.h"
#include "platform/Renderer.h"

namespace zorvane {

/// A texture that takes no memory until it is first drawn with.
class Texture {
public:
    Texture(Renderer* renderer, TextureKind kind, Int2 size, std::function<AssetBytes()> load = nullptr)
        : renderer_(renderer), kind_(kind), size_(size), load_(std::move(load)) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() {
        if (id_ != TextureId::None) renderer_->DestroyTexture(id_);
    }

    Int2 Size() const { return size_; }

    /// Only where there is a renderer.
    TextureId Id() {
        if (id_ == TextureId::None)
            id_ = renderer_->CreateTexture(kind_, size_, load_ ? load_().Bytes() : std::span<const char>());
        return id_;
    }

private:
    Renderer* renderer_;
    TextureKind kind_;
    Int2 size_;
    std::function<AssetBytes()> load_;
    TextureId id_ = TextureId::None;
};

}  // namespace zorvane
