#pragma once

#include <string>
#include <vector>

#include "app/App.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zorvane {

class Widget;

/// The whole game on the headless platform, at a fixed 60 frames a second, with a scripted finger.
class Harness {
public:
    static constexpr float FrameTime = 1.0f / 60;

    struct Options {
        HeadlessPlatform::Options Platform;
        App::Options Game;
        /// Stored before start-up.
        std::vector<std::pair<std::string, int>> Prefs;
    };

    /// Runs the first frame.
    explicit Harness(const Options& options);

    HeadlessPlatform platform;
    App app;

    void Step(int frames = 1);
    void Wait(float seconds) { Step(RoundToInt(seconds / FrameTime)); }
    /// Runs frames until no turn is running and its spawn is done. False when two minutes were not enough.
    bool Settle();

    /// Each is one frame with that touch, in board units.
    void Down(Float2 point);
    void Move(Float2 point);
    void Up(Float2 point);
    /// Takes the block in `cell`, drags it sideways and lets go.
    void Slide(Int2 cell, int columns);

    /// Touches the middle of a button or field that `Buttons` lists. False when there is none. A line
    /// break in a label may be given as a space, or as a backslash and an n.
    bool Tap(std::string_view name);
    void Type(std::string_view text);
    void Back();
    void Pause();
    void Resume();
    void Quit() { app.Quit(); }

    /// What a touch can reach now, each by its label, or by its object's name when it has none.
    std::vector<std::string> Buttons() const;
    std::vector<std::string> Texts() const;

private:
    std::vector<Widget*> reachable() const;
};

}  // namespace zorvane
