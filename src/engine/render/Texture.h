#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/Files.h"
#include "platform/Renderer.h"

namespace zorvane {

/// A texture that takes no memory until it is first drawn with.
///
/// A picture loaded with its mipmaps may go to the renderer at first without its largest level: that is a
/// quarter of the bytes, so the first frames come sooner and look almost the same. `Complete` then hands
/// over the whole.
class Texture {
public:
    enum class Start { Whole, Draft };

    Texture(Renderer* renderer, TextureKind kind, Int2 size, std::function<AssetBytes()> load = nullptr,
            Start start = Start::Whole)
        : renderer_(renderer), kind_(kind), size_(size), load_(std::move(load)), start_(start) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() {
        if (id_ != TextureId::None) renderer_->DestroyTexture(id_);
    }

    Int2 Size() const { return size_; }

    /// Only where there is a renderer.
    TextureId Id() {
        if (id_ == TextureId::None) create(start_);
        return id_;
    }

    /// Hands over the whole picture in place of the draft that it has been drawn from. False when it holds
    /// no draft.
    bool Complete() {
        if (!isDraft_) return false;
        // The draft goes first, so that the two are never held together.
        renderer_->DestroyTexture(std::exchange(id_, TextureId::None));
        create(Start::Whole);
        return true;
    }

private:
    void create(Start start) {
        if (!load_) {
            id_ = renderer_->CreateTexture(kind_, size_, {});
            return;
        }
        const AssetBytes bytes = load_();
        const std::span<const char> whole = bytes.Bytes();
        isDraft_ = start == Start::Draft && kind_ == TextureKind::Picture &&
                   whole.size() == MipmapBytes(size_) && size_ != Int2{1, 1};
        // What the renderer has taken is let go at once, so that the picture is never held twice.
        const auto forget = [&bytes](std::span<const char> part) { bytes.Forget(part); };
        if (!isDraft_) {
            id_ = renderer_->CreateTexture(kind_, size_, whole, forget);
            return;
        }
        const auto largest = static_cast<std::size_t>(size_.x) * size_.y * sizeof(Pixel);
        id_ = renderer_->CreateTexture(kind_, NextMipmap(size_), whole.subspan(largest), forget);
    }

    Renderer* renderer_;
    TextureKind kind_;
    Int2 size_;
    std::function<AssetBytes()> load_;
    Start start_;
    TextureId id_ = TextureId::None;
    bool isDraft_ = false;
};

}  // namespace zorvane
