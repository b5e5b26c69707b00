/*
 * Builds the feedback form and two star-rating popups. The form hands its two input fields to
 * PopupFeedback and sends its answers through the SceneBase handlers. Both rating popups are laid
 * out by RatingForm, which makes the frame and stars first; the caller then creates its own screen
 * from those stars, and BindTo connects the presses to whichever rating method that screen has.
 */
#include "app/assembly/screens/PopupFrame.h"
#include "app/assembly/screens/Screens.h"
#include "engine/ui/InputField.h"
#include "screens/dormant/PopupRating.h"
#include "screens/popups/PopupFeedback.h"
#include "screens/popups/PopupRate.h"

namespace zorvane {
namespace {

using namespace Kit;

InputField& addField(SceneObject& panel, const char* name, std::string_view prompt, Float2 position,
                     float height) {
    // The height decides the kind of field. The test is strict, so the email field, exactly
    // TouchSize high, takes a single line.
    const bool multiline = height > TouchSize;
    SceneObject& field = AddImage(panel, "ui/field", position, {PopupFrame::InnerWidth, height}).Object();
    field.Name = name;
    SceneObject& window = AddRect(field, "Window", RectLayout::Fill({22, 18}));
    window.Add<RectClip>();

    TextStyle style = StyleOf(panel, Lettering::Body);
    style.Size = 28;
    auto& content = AddRect(window, "Content").Add<Text>(style);
    // Changed after the content text was made from the same style, so the paler ink and the new
    // alignment reach the placeholder alone. Moving these lines up would fade the typed text too.
    style.Ink = style.Ink.WithAlpha(0.45f);
    // A tall field starts its prompt at the top, and a single line is centred in height.
    style.Align = {0, multiline ? 1 : 0.5f};
    auto& placeholder = AddRect(window, "Placeholder").Add<Text>(style, prompt);
    return field.Add<InputField>(
        InputField::Parts{content, placeholder.Object(), SpriteNamed(panel, "basic/white"), multiline});
}

void addFeedback(SceneObject& parent) {
    const PopupFrame frame(parent, "Feedback", "FEEDBACK", PopupFrame::FullHeight);
    AddText(frame.Panel, Lettering::Heading, "What could we do better?", frame.FromTop(26),
            {PopupFrame::InnerWidth, 48});
    InputField& email = addField(frame.Panel, "Email", "Your email", frame.FromTop(112), TouchSize);
    InputField& message =
        addField(frame.Panel, "Message", "Your message\n(more than 40 characters)", frame.FromTop(414), 484);

    auto& popup = AddScreen<PopupFeedback>(frame.Root, SceneType::POPUP_FEEDBACK, email, message);
    Bind(frame.AddAnswer(Hue::Green, "SEND"), popup, &SceneBase::OnButtonOK);
    Bind(frame.AddCloseButton(), popup, &SceneBase::OnButtonClose);
}

/// A question above five empty stars, each a button with a coloured star on it.
struct RatingForm {
    explicit RatingForm(SceneObject& parent) : frame(parent, "Rate", "RATE US", 400) {
        frame.AddMascots();
        AddText(frame.Panel, Lettering::Heading, "Enjoying Zorvane?", frame.FromTop(40),
                {PopupFrame::InnerWidth, 56});
        AddText(frame.Panel, Lettering::Caption, "Tap a star to tell us", frame.FromBottom(30),
                {PopupFrame::InnerWidth, 40})
            .Style.Size = 28;
        for (int i = 0; i < PopupRate::StarCount; ++i) {
            constexpr Float2 size{100, 100};
            // 2 is the middle index of five, so the stars stand at -212, -106, 0, 106 and 212,
            // with gaps of 6 between them. Another StarCount would need another middle.
            const Float2 position = frame.FromTop(146, static_cast<float>(i - 2) * 106);
            buttons[i] = &AddTouchArea(frame.Panel, "Star" + std::to_string(i + 1), position, size,
                                       SoundID::BTN_CLICK_POSITIVE);
            AddImage(buttons[i]->Object(), "ui/star_empty", {0, 0}, size);
            // The coloured star covers the empty one of the same size. Its object is the one kept,
            // so hiding it uncovers the empty star and leaves the button working.
            stars[i] = &AddImage(buttons[i]->Object(), "ui/star", {0, 0}, size).Object();
        }
    }

    // The form is gone by the time a star is tapped, so the lambdas take nothing from it: they
    // copy the method and the index and refer to the popup, which must outlive the buttons. Index
    // 0 reports a rating of 1.
    template <class Popup>
    void BindTo(Popup& popup, void (Popup::*rate)(int)) const {
        for (int i = 0; i < PopupRate::StarCount; ++i)
            buttons[i]->Bind([&popup, rate, i] { (popup.*rate)(i + 1); });
        Bind(frame.AddCloseButton(), popup, &SceneBase::OnButtonClose);
    }

    PopupFrame frame;
    std::array<Button*, PopupRate::StarCount> buttons{};
    PopupRate::Stars stars{};
};

void addRate(SceneObject& parent, const Links& links) {
    const RatingForm form(parent);
    form.BindTo(AddScreen<PopupRate>(form.frame.Root, SceneType::POPUP_RATE, form.stars, links),
                &PopupRate::OnStarClick);
}

void addRating(SceneObject& parent, const Links& links) {
    const RatingForm form(parent);
    std::vector<RateUsStar*> stars;
    // Puts a RateUsStar on each coloured star, from left to right, so a star's place in the list
    // is its rating less one.
    for (SceneObject* star : form.stars) stars.push_back(&star->Add<RateUsStar>());
    form.BindTo(AddScreen<PopupRating>(form.frame.Root, SceneType::POPUP_RATING, stars, links),
                &PopupRating::OnRatingTap);
}

}  // namespace

void AddFeedbackPopups(SceneObject& parent, const Links& links) {
    addFeedback(parent);
    addRate(parent, links);
    addRating(parent, links);
}

}  // namespace zorvane
