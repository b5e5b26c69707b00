#pragma once

namespace zorvane {

class BasePieceDisplay;
class Factory;
class NumberLayer;

/// The number that a piece counts down on its first block. The layer comes from the factory, rides on the
/// block's sprite and goes back with it, unless the piece lets go of it first.
class Countdown {
public:
    Countdown() = default;
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;

    /// Nothing for a display without blocks.
    void Attach(Factory& factory, BasePieceDisplay& display);
    void Show(int value);
    /// Turns the number with the board, so that it stays upright.
    void SetUpsideDown(bool upsideDown);
    /// Back to the factory at once. Nothing when it holds none.
    void Release(Factory& factory, BasePieceDisplay* display);

    NumberLayer* Layer() const { return layer_; }

private:
    NumberLayer* layer_ = nullptr;
};

}  // namespace zorvane
