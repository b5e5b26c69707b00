/*
 * Plays the game on a headless platform, moving its clock on by a sixtieth of a second per frame.
 * The touch, text and back methods hand their input to the platform and run at least one frame
 * before they return; Pause and Resume run none. Slide is built from Down, Move and Up, which take
 * world points, while Tap and Buttons work on what reachable finds in the scene.
 */
#include "driver/Harness.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TouchRouter.h"
#include "shell/Game.h"
#include "shell/states/GameStateAction.h"

namespace zorvane {
namespace {

// Called from the constructor's initializer list, so that the preferences are stored before the
// app is built.
Platform& withPrefs(HeadlessPlatform& platform, const Harness::Options& options) {
    for (const auto& [key, value] : options.Prefs) platform.preferences.SetInt(key, value);
    return platform.Get();
}

std::string nameOf(const Widget& widget) {
    const Text* label =
        dynamic_cast<const Button*>(&widget) ? widget.Object().GetInChildren<Text>() : nullptr;
    return label && label->IsLive() && !label->GetText().empty() ? label->PlainText() : widget.Object().Name;
}

// Turns a real line break, and also a backslash followed by an n, into a space, so a label of two
// lines can be named on one.
std::string onOneLine(std::string_view label) {
    std::string line(label);
    std::ranges::replace(line, '\n', ' ');
    for (std::size_t at; (at = line.find("\\n")) != std::string::npos;) line.replace(at, 2, " ");
    return line;
}

bool isInView(const Text& text) {
    const UIFrame frame = text.Frame();
    const Rect area = frame.ScreenBounds();
    // Without a clip the text counts as in view. Otherwise the areas must overlap: with a clip
    // from 0 to 100, a text starting at 100 is out.
    return !frame.Clip || (area.Min.x < frame.Clip->Max.x && area.Max.x > frame.Clip->Min.x &&
                           area.Min.y < frame.Clip->Max.y && area.Max.y > frame.Clip->Min.y);
}

}  // namespace

Harness::Harness(const Options& options)
    : platform(options.Platform), app(withPrefs(platform, options), options.Game) {
    Step();
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        platform.clock.Advance(1.0 / 60);
        app.Frame(FrameTime);
    }
}

bool Harness::Settle() {
    // 120 seconds of 60 frames make 7200 frames; Console's refusal names the same 120 s.
    constexpr int patience = 120 * 60;
    for (int frame = 0; frame < patience; ++frame) {
        const auto* match = dynamic_cast<const GameStateAction*>(Game::Instance->StateRunner());
        // Tested before stepping, so a settled match costs no frame. Being outside a match counts
        // as settled.
        if (!match || match->IsSettled()) return true;
        Step();
    }
    return false;
}

void Harness::Slide(Int2 cell, int columns) {
    // Half a cell more leads to the middle: cell (2, 0) and 3 columns go from (2.5, 0.5) to (5.5,
    // 0.5).
    const Float2 from = Float2(cell) + 0.5f;
    const Float2 to = from + Float2(columns, 0);
    Down(from);
    Move(to);
    Up(to);
}

void Harness::Down(Float2 point) {
    platform.input.Press(app.GetScene().MainCamera->WorldToScreen(point));
    Step();
}

void Harness::Move(Float2 point) {
    platform.input.Move(app.GetScene().MainCamera->WorldToScreen(point));
    Step();
}

void Harness::Up(Float2 point) {
    platform.input.Release(app.GetScene().MainCamera->WorldToScreen(point));
    Step();
}

bool Harness::Tap(std::string_view name) {
    for (const Widget* widget : reachable()) {
        if (onOneLine(nameOf(*widget)) != onOneLine(name) && widget->Object().Name != name) continue;
        const Float2 middle = widget->Frame().ScreenCenter();
        platform.input.Press(middle);
        platform.input.Release(middle);
        Step(2);
        return true;
    }
    return false;
}

void Harness::Type(std::string_view text) {
    platform.input.Edit({TextEdit::Kind::Insert, std::string(text)});
    Step();
}

void Harness::Back() {
    platform.input.PressBack();
    Step();
}

void Harness::Pause() {
    app.SetFocused(false);
    app.SetPaused(true);
}

void Harness::Resume() {
    app.SetPaused(false);
    app.SetFocused(true);
}

std::vector<Widget*> Harness::reachable() const {
    const Scene& scene = app.GetScene();
    std::vector<Widget*> widgets;
    scene.ForEachLive([&](Component& component) {
        const auto* button = dynamic_cast<Button*>(&component);
        if (button ? !button->Interactable : !dynamic_cast<InputField*>(&component)) return;
        auto& widget = static_cast<Widget&>(component);
        // Tap presses the centre, so a widget counts only if a touch there would go to it and not
        // to another.
        if (scene.Touches().PressableAt(widget.Frame().ScreenCenter()) == &widget) widgets.push_back(&widget);
    });
    return widgets;
}

std::vector<std::string> Harness::Buttons() const {
    std::vector<std::string> names;
    for (const Widget* widget : reachable()) names.push_back(nameOf(*widget));
    return names;
}

std::vector<std::string> Harness::Texts() const {
    std::vector<std::string> texts;
    app.GetScene().ForEachLive([&](Component& component) {
        const auto* block = dynamic_cast<TextBlock*>(&component);
        if (!block || block->GetText().empty()) return;
        const auto* text = dynamic_cast<Text*>(&component);
        // A Text must overlap its clip. Any other TextBlock is taken to be a TextRenderer, which
        // counts unless it is fully transparent.
        if (text ? isInView(*text) : static_cast<TextRenderer&>(component).Tint.a > 0)
            texts.push_back(block->PlainText());
    });
    return texts;
}

}  // namespace zorvane
