/*
 * Answers for the game's screen out of one window, asked afresh on each call, and owns the
 * renderer that draws into it.
 */
#pragma once

#include "platform/Display.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/GlWindow.h"

namespace zorvane {

/// A window as the game's screen.
class DesktopDisplay final : public Display {
public:
    explicit DesktopDisplay(GlWindow& window) : window_(window), renderer_(window) {}

    Int2 Size() const override { return window_.SizeInPixels(); }
    Rect SafeArea() const override { return {{0, 0}, Size()}; }
    float Dpi() const override { return window_.Dpi(); }
    Renderer* GetRenderer() override { return &renderer_; }

private:
    // Not owned: it must outlive this display, whose renderer uses it too.
    GlWindow& window_;
    GlRenderer renderer_;
};

}  // namespace zorvane
