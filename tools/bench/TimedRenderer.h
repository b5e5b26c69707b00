#pragma once

#include <chrono>
#include <utility>

#include "platform/desktop/OffscreenRenderer.h"

namespace zorvane {

/// The real renderer off-screen, with a clock on what it and the GL driver do: the draws handed to it and
/// the wait for the driver to finish them. What the game does to put its pictures together is not counted,
/// nor are textures made or updated.
class TimedRenderer final : public Renderer {
public:
    explicit TimedRenderer(OffscreenRenderer& gl) : gl_(gl) {}

    /// In the driver since the last call.
    double TakeMicroseconds() { return std::exchange(microseconds_, 0); }
    /// Painted since the last call.
    std::uint64_t TakePixels() { return gl_.PaintedPixels() - std::exchange(pixels_, gl_.PaintedPixels()); }
    /// Waits for the driver to finish what it was handed since the last `TakePixels`. A frame that painted
    /// nothing handed it nothing to wait for.
    void Finish() {
        if (gl_.PaintedPixels() != pixels_) timed([&] { gl_.Finish(); });
    }

    ShaderId CreateShader(std::string_view source) override { return gl_.CreateShader(source); }
    TextureId CreateTexture(TextureKind kind, Int2 size, std::span<const char> bytes,
                            const BytesRead& read = nullptr) override {
        return gl_.CreateTexture(kind, size, bytes, read);
    }
    void UpdateTexture(TextureId texture, Int2 corner, Int2 size, std::span<const char> bytes) override {
        gl_.UpdateTexture(texture, corner, size, bytes);
    }
    void DestroyTexture(TextureId texture) override { gl_.DestroyTexture(texture); }
    void Draw(const DrawList& list, TextureId target) override {
        timed([&] { gl_.Draw(list, target); });
    }
    bool DrawAgain(TextureId target) override {
        bool drawn = false;
        timed([&] { drawn = gl_.DrawAgain(target); });
        return drawn;
    }
    Picture ReadPixels(TextureId target) override { return gl_.ReadPixels(target); }

private:
    template <class Work>
    void timed(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        microseconds_ +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }

    OffscreenRenderer& gl_;
    double microseconds_ = 0;
    std::uint64_t pixels_ = 0;
};

}  // namespace zorvane
