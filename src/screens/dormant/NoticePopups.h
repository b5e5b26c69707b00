#pragma once

#include "screens/popups/TextPopups.h"

namespace zorvane {

/// A notice whose button text may be left out.
class NoticePopup : public PopupNotice {
public:
    using PopupNotice::PopupNotice;

private:
    void SetInfo(const InfoList& infos) override {
        PopupNotice::SetInfo(infos.size() == 2 ? InfoList{infos[0], infos[1], "OK"} : infos);
    }
};

class PopupNotice2Options : public TextPopup {
public:
    PopupNotice2Options(SceneObject& object, Text& title, Text& message, Text& green, Text& orange)
        : TextPopup(object, {&title, &message, &green, &orange}) {}
};

/// Explains the notifications before the system asks about them.
class PopupSoftPermission : public TextPopup {
public:
    PopupSoftPermission(SceneObject& object, Text& content) : TextPopup(object, {&content}) {}
};

/// Tells how many stars are missing. Its list is the title, the stars owned and the stars needed.
class PopupNoticeSingleImg : public TextPopup {
public:
    static constexpr std::string_view MSG_TEXT_TEMPLATE = "Need {0} more star{1} to unlock this land.";
    static constexpr std::string_view MSG_NUMBER_TEMPLATE = "{0} / {1}";

    PopupNoticeSingleImg(SceneObject& object, Text& title, Text& message, Text& number)
        : TextPopup(object, {&title, &message, &number}) {}

private:
    void SetInfo(const InfoList& infos) override;
};

/// Announces the new mode, and leads to the main menu.
class NewModePopup : public SceneBase {
public:
    using SceneBase::SceneBase;

    void Show(const SceneInfo& info) override;
    void OnButtonOK() override;
};

}  // namespace zorvane
