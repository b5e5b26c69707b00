#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "platform/Input.h"

namespace zorvane {

struct Sprite;

/// A place to type any text, with a caret. What is typed is shown as it is, never as markup.
class InputField : public Widget, public Pressable {
public:
    struct Parts {
        Text& Content;  ///< Below a `RectClip`; the field moves it to keep the caret in view.
        SceneObject& Placeholder;
        const Sprite& Caret;
        bool Multiline = false;
    };

    /// Far more than anyone types; it bounds what a paste can do to a frame.
    static constexpr std::size_t MaxLength = 8000;

    InputField(SceneObject& object, const Parts& parts);

    const std::string& GetText() const { return parts_.Content.GetText(); }
    void SetText(std::string_view text);
    void Apply(const TextEdit& edit);

    void Paint(Painter& painter, const UIFrame& frame) override;
    void OnRelease(Float2 position, bool tapped) override;

private:
    void insert(std::string_view text);
    void refresh();

    Parts parts_;
    std::u32string characters_;
    std::size_t caret_ = 0;
    double editedAt_ = 0;
};

}  // namespace zorvane
