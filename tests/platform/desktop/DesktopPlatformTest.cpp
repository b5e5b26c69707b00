/*
 * Runs the real desktop loop for a few frames on SDL's offscreen driver, feeds it made-up SDL
 * events and compares the notes the application took. The fixture is itself that application: the
 * loop calls its Frame, Draw, focus, pause and quit methods, and these write the notes. The script
 * runs at the end of a frame, so what it sends shows up from the next frame on. The last test
 * needs no loop and checks which addresses the device refuses to open.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#include <functional>

#include "platform/Application.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace zorvane {
namespace {

using testing::ElementsAre;

void send(SDL_Event event) {
    SDL_PushEvent(&event);
}

void sendWindowEvent(SDL_WindowEventID what) {
    send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
}

void sendButton(Uint32 type, Int2 at, Uint8 button = SDL_BUTTON_LEFT) {
    send({.button = {.type = type, .button = button, .x = at.x, .y = at.y}});
}

void sendKey(SDL_Keycode key, Uint16 modifiers = 0, bool repeat = false) {
    send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key, .mod = modifiers}}});
}

/// An application that notes all that happens to it, on a platform with no display.
class DesktopPlatformTest : public testing::Test, public Application {
protected:
    /// Runs up to six frames; `script` is called in each, with its number.
    std::vector<std::string> Play(std::function<void(int)> script) {
        // The override priority puts this hint above an environment variable that names another
        // driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        DesktopPlatform desktop({.DataDir = dir_.Path(), .Size = Int2{90, 160}, .Frames = 6});
        // Points into the platform, which is local to Play, so it may be used from the script but
        // not after Play returns.
        input = &desktop.Get().input;
        script_ = std::move(script);
        frame = 0;
        desktop.Run(*this);
        // Hands over the notes and leaves the list empty, so a test can call Play again. The draw
        // count is not reset.
        return std::exchange(notes_, {});
    }

    Input* input = nullptr;
    int frame = 0;
    int draws = 0;

private:
    void Frame(float) override {
        input->Advance();
        if (const auto& touch = input->CurrentTouch()) {
            // Indexed by the number of the touch's phase, so the order here must follow that
            // enumeration.
            constexpr const char* phases[] = {"began", "moved", "still", "ended", "canceled"};
            const char* phase = phases[static_cast<int>(touch->Phase)];
            notes_.push_back(fmt::format("{} {} {}", phase, touch->Position.x, touch->Position.y));
        }
        if (input->BackPressed()) notes_.push_back("back");
        for (const TextEdit& edit : input->Edits()) {
            notes_.push_back(edit.What == TextEdit::Kind::Backspace ? "backspace" : edit.Text);
        }
        script_(++frame);
    }
    void Draw() override { ++draws; }
    void SetFocused(bool focused) override { notes_.push_back(focused ? "focused" : "unfocused"); }
    void SetPaused(bool paused) override { notes_.push_back(paused ? "paused" : "resumed"); }
    void Quit() override { notes_.push_back(fmt::format("quit after {}", frame)); }
    bool WantsToQuit() const override { return false; }
    // A high rate keeps the frames short, so a run takes little time.
    int TargetFrameRate() const override { return 1000; }

    TempDir dir_;
    std::function<void(int)> script_;
    std::vector<std::string> notes_;
};

TEST_F(DesktopPlatformTest, AFlickWithinOneFrameIsSeenWholeEvenWhenItEndsOutside) {
    // Positions are pixel centres with y counted from the bottom of a window 160 high: y = 0
    // becomes 159.5, 159 becomes 0.5 and 170, below the window, becomes -10.5. The three phases
    // come out one to a frame though all were sent in one, and letting go of the right button must
    // not end the left one's touch.
    const auto notes = Play([](int frame) {
        if (frame != 1) return;
        sendButton(SDL_MOUSEBUTTONDOWN, {10, 0});
        sendButton(SDL_MOUSEBUTTONUP, {10, 0}, SDL_BUTTON_RIGHT);
        send({.motion = {.type = SDL_MOUSEMOTION, .x = 50, .y = 159}});
        sendButton(SDL_MOUSEBUTTONUP, {200, 170});
    });
    EXPECT_THAT(notes,
                ElementsAre("began 10.5 159.5", "moved 50.5 0.5", "ended 200.5 -10.5", "quit after 6"));
}

TEST_F(DesktopPlatformTest, TypingReachesOnlyAFieldThatWantsItAndAHeldEscapeGoesBackOnce) {
    const auto notes = Play([this](int frame) {
        // Both rounds send the same typing, but the first finds no field that wants text, so just
        // its Escape is noted. In the second the Escape is a repeat and goes unheard, and V pastes
        // when Ctrl is held.
        if (frame > 2) return;
        input->WantsText = frame == 2;
        SDL_SetClipboardText("pasted");
        send({.text = {.type = SDL_TEXTINPUT, .text = "é"}});
        sendKey(SDLK_BACKSPACE);
        sendKey(SDLK_v);
        sendKey(SDLK_v, KMOD_LCTRL);
        sendKey(SDLK_ESCAPE, 0, /*repeat*/ frame == 2);
    });
    EXPECT_THAT(notes, ElementsAre("back", "é", "backspace", "pasted", "quit after 6"));
}

TEST_F(DesktopPlatformTest, MinimisingCancelsTheTouchAndPausesAfterOneLastFrame) {
    const auto notes = Play([](int frame) {
        if (frame == 1) sendButton(SDL_MOUSEBUTTONDOWN, {0, 0});
        if (frame == 2) sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        // Sent from the one frame that still runs after the pause, and it wakes the loop again.
        // Focus does not return with it but needs its own event in frame 4.
        if (frame == 3) sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
        if (frame == 4) sendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    });
    EXPECT_THAT(notes, ElementsAre("began 0.5 159.5", "unfocused", "paused", "canceled 0.5 159.5", "resumed",
                                   "focused", "quit after 6"));
    // Six frames ran, but the one after minimising was not drawn.
    EXPECT_EQ(draws, 5);
}

TEST_F(DesktopPlatformTest, ClosingAndSignalsQuitInGoodOrderEvenWhileMinimised) {
    const std::function<void()> ways[] = {[] { std::raise(SIGINT); }, [] { std::raise(SIGTERM); },
                                          [] { send({.type = SDL_QUIT}); }};
    for (const auto& askToQuit : ways) {
        // The request comes in the last frame before a minimised loop would stop running frames,
        // so quitting after 2 shows that no further frame is needed to act on it.
        const auto notes = Play([&](int frame) {
            if (frame == 1) sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
            if (frame == 2) askToQuit();
        });
        EXPECT_THAT(notes, ElementsAre("unfocused", "paused", "quit after 2"));
    }
}

TEST(DesktopDevice, OpensOnlyWebAndFileAddresses) {
    const LogCapture log;
    // Among these are one that starts like a command-line option, a scheme that merely begins with
    // "http", and a good address spoilt by a leading blank.
    for (const char* address : {"", "--help", "/bin/sh", "javascript:alert(1)", "httpx://a", " http://a"}) {
        DesktopDevice().OpenLink(address);
    }
    EXPECT_EQ(log.Count("Not opening"), 6);
}

}  // namespace
}  // namespace zorvane
