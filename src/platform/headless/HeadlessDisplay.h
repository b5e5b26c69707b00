#pragma once

#include <optional>

#include "platform/Display.h"

namespace zorvane {

/// A screen of any shape that a test asks for.
class HeadlessDisplay final : public Display {
public:
    HeadlessDisplay(Int2 size, Renderer* renderer) : size_(size), renderer_(renderer) {}

    void SetSize(Int2 size) { size_ = size; }
    /// Until this is called the whole screen is safe, whatever its size.
    void SetSafeArea(Rect area) { safeArea_ = area; }
    void SetDpi(float dpi) { dpi_ = dpi; }

    Int2 Size() const override { return size_; }
    Rect SafeArea() const override { return safeArea_.value_or(Rect{{0, 0}, size_}); }
    float Dpi() const override { return dpi_; }
    Renderer* GetRenderer() override { return renderer_; }

private:
    Int2 size_;
    std::optional<Rect> safeArea_;
    float dpi_ = 0;
    Renderer* renderer_;
};

}  // namespace zorvane
