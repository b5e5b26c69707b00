#pragma once

#include "screens/stack/SceneBase.h"

namespace zorvane {

class InputField;

/// A form that sends a message to the makers. Its request's list, if it has one, is the rating that led here.
class PopupFeedback : public SceneBase {
public:
    PopupFeedback(SceneObject& object, InputField& email, InputField& message)
        : SceneBase(object), emailInput_(email), msgInput_(message) {}

    void Show(const SceneInfo& info) override;
    /// Send.
    void OnButtonOK() override;
    void OnButtonClose() override;

    static bool IsValidEmail(std::string_view text);
    /// An input filter that puts a box in the place of any character beyond U+AFC8.
    static char32_t OnValidateMsg(char32_t addedChar) { return addedChar <= 0xAFC8 ? addedChar : 0x25A2; }

private:
    void reportToRating();

    InputField& emailInput_;
    InputField& msgInput_;
    int rate_ = 0;
};

}  // namespace zorvane
