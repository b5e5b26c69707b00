/*
 * Keeps the typed text as UTF-32 with a caret index, and mirrors it into a text widget as UTF-8.
 * SetText and Apply change the characters and the caret, then call refresh, which updates the
 * text, the placeholder and the scrolling. OnRelease moves the caret to a tap and takes the focus;
 * Paint draws the caret while this field holds it.
 */
#include "engine/ui/InputField.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"
#include "engine/text/Utf8.h"
#include "engine/ui/TouchRouter.h"

namespace zorvane {
namespace {

constexpr float CaretWidth = 3;

}  // namespace

InputField::InputField(SceneObject& object, const Parts& parts) : Widget(object), parts_(parts) {
    BlocksTouches = true;
    TextStyle& style = parts_.Content.Style;
    style.Markup = style.Shrinks = false;
    style.Wraps = parts_.Multiline;
    style.Align = {0, parts_.Multiline ? 1 : 0.5f};
}

void InputField::SetText(std::string_view text) {
    characters_.clear();
    caret_ = 0;
    insert(text);
    refresh();
}

void InputField::Apply(const TextEdit& edit) {
    using enum TextEdit::Kind;
    switch (edit.What) {
        case Insert: insert(edit.Text); break;
        case Enter: insert("\n"); break;
        case Backspace:
            if (caret_ > 0) characters_.erase(--caret_, 1);
            break;
        // At the end of the text this removes nothing, since erasing from a position equal to the
        // length is allowed.
        case Delete: characters_.erase(caret_, 1); break;
        case Left: caret_ -= caret_ > 0 ? 1 : 0; break;
        case Right: caret_ = std::min(caret_ + 1, characters_.size()); break;
        case Home: caret_ = 0; break;
        case End: caret_ = characters_.size(); break;
    }
    refresh();
}

void InputField::insert(std::string_view text) {
    std::u32string added = DecodeUtf8(text);
    // Tabs turn into spaces before control characters are removed, or they would be lost. Line
    // breaks go too unless the field is multiline, so Enter adds nothing to a single line.
    std::ranges::replace(added, U'\t', U' ');
    std::erase_if(added,
                  [this](char32_t code) { return code < U' ' && !(code == U'\n' && parts_.Multiline); });
    // The stored text never exceeds MaxLength, so the subtraction cannot wrap. With 7,990
    // characters held, a paste of 25 keeps its first 10.
    added.resize(std::min(added.size(), MaxLength - characters_.size()));
    characters_.insert(caret_, added);
    caret_ += added.size();
}

void InputField::refresh() {
    Text& content = parts_.Content;
    content.SetText(EncodeUtf8(characters_));
    parts_.Placeholder.SetActive(characters_.empty());
    editedAt_ = GetScene().Time.UnscaledElapsed;

    const Rect box = content.Frame().Bounds;
    const Rect caret = content.CaretAt(box, caret_);
    const Rect end = content.CaretAt(box, characters_.size());
    // No further than the end of the text needs, so that deleting brings the rest back into view.
    Float2& scroll = content.Object().Local.Position;
    if (parts_.Multiline) {
        scroll.y = std::min(scroll.y, std::max(box.Min.y - end.Min.y, 0.0f));
        scroll.y = std::max(std::min(scroll.y, box.Max.y - caret.Max.y), box.Min.y - caret.Min.y);
    } else {
        // With the box ending at 100 and the text at 150, this stops at -53, leaving room for the
        // caret's width.
        scroll.x = std::max(scroll.x, std::min(box.Max.x - end.Max.x - CaretWidth, 0.0f));
        scroll.x =
            std::min(std::max(scroll.x, box.Min.x - caret.Min.x), box.Max.x - caret.Max.x - CaretWidth);
    }
}

void InputField::OnRelease(Float2 position, bool tapped) {
    if (!tapped) return;
    GetScene().Touches().Focus = *this;
    const UIFrame frame = parts_.Content.Frame();
    caret_ = parts_.Content.CaretNearest(frame.Bounds, frame.ToLocal(position));
    refresh();
}

void InputField::Paint(Painter& painter, const UIFrame& /*frame*/) {
    // Counting from the last edit keeps the caret lit while typing: it shows 2.3 seconds after an
    // edit and is hidden at 2.7.
    const bool blinkedOff = std::fmod(GetScene().Time.UnscaledElapsed - editedAt_, 1.0) > 0.55;
    if (GetScene().Touches().Focus.Get() != this || blinkedOff) return;
    const UIFrame frame = parts_.Content.Frame();
    Rect caret = parts_.Content.CaretAt(frame.Bounds, caret_);
    caret.Max.x += CaretWidth;
    painter.Draw(parts_.Caret, frame.ToScreen, caret, SpriteFill::Stretch,
                 parts_.Content.Style.Ink * frame.Tint, {});
}

}  // namespace zorvane
