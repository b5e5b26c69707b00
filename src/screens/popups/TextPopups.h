#pragma once

#include <vector>

#include "screens/stack/SceneBase.h"

namespace zorvane {

class Text;

/// A popup that shows its request's list in its texts, one for one. A list that is too short changes nothing.
class TextPopup : public SceneBase {
public:
    TextPopup(SceneObject& object, std::vector<Text*> texts) : SceneBase(object), texts_(std::move(texts)) {}

protected:
    void SetInfo(const InfoList& infos) override;

private:
    std::vector<Text*> texts_;
};

class PopupNotice : public TextPopup {
public:
    PopupNotice(SceneObject& object, Text& title, Text& message, Text& button)
        : TextPopup(object, {&title, &message, &button}) {}
};

class PopupYesNo : public TextPopup {
public:
    PopupYesNo(SceneObject& object, Text& title, Text& message, Text& ok, Text& cancel)
        : TextPopup(object, {&title, &message, &ok, &cancel}) {}
};

class PopupUnlock : public TextPopup {
public:
    PopupUnlock(SceneObject& object, Text& title, Text& description)
        : TextPopup(object, {&title, &description}) {}
};

}  // namespace zorvane
