/*
 * Builds the general message popups: a notice with a single answer, and two questions with a yes
 * and a no. Each one passes its title, message and answer labels to its screen component, so the
 * wording can be changed later. The answers are bound once that component exists.
 */
#include "app/assembly/screens/PopupFrame.h"
#include "app/assembly/screens/Screens.h"
#include "screens/dormant/NoticePopups.h"
#include "screens/popups/Links.h"

namespace zorvane {
namespace {

using namespace Kit;

void addNotice(SceneObject& parent, const Links& links) {
    const PopupFrame frame(parent, "Notice", "NOTICE", 0);
    frame.AddMascots();
    LinkedText& message = frame.AddMessage();
    // The links are captured by copy, so the handler does not depend on the caller's object
    // staying alive.
    frame.Root.Keep(message.OnLink.Subscribe([links](const std::string& name) { links.Open(name); }));
    Button& ok = frame.AddAnswer(Hue::Green, "OK");
    auto& popup =
        AddScreen<PopupNotice>(frame.Root, SceneType::POPUP_NOTICE, frame.Title, message, LabelOf(ok));
    popup.AllowPushDuplicate = true;
    Bind(ok, popup, &SceneBase::OnButtonOK);

    // The back key puts a notice away, but never agrees to it.
    auto& dismiss = frame.Root.AddChild("Dismiss", false).Add<Button>();
    Bind(dismiss, popup, &SceneBase::OnButtonClose);
    frame.PressOnBackKey(dismiss);
}

// Gives both kinds of question the same layout. Popup must accept the title, the message, the yes
// label and the no label, in that order.
template <class Popup>
void addQuestion(SceneObject& parent, SceneType type) {
    const PopupFrame frame(parent, "Question", "NOTICE", 0);
    frame.AddMascots();
    Text& message = frame.AddMessage();
    Button& no = frame.AddAnswer(Hue::Orange, "CANCEL", -1, SoundID::BTN_CLICK_NEGATIVE);
    Button& yes = frame.AddAnswer(Hue::Green, "OK", 1);
    auto& popup = AddScreen<Popup>(frame.Root, type, frame.Title, message, LabelOf(yes), LabelOf(no));
    Bind(yes, popup, &SceneBase::OnButtonOK);
    Bind(no, popup, &SceneBase::OnButtonClose);
    // The back key counts as CANCEL, so leaving a question never agrees to it.
    frame.PressOnBackKey(no);
}

}  // namespace

void AddNotices(SceneObject& parent, const Links& links) {
    addNotice(parent, links);
    addQuestion<PopupYesNo>(parent, SceneType::POPUP_YESNO);
    addQuestion<PopupNotice2Options>(parent, SceneType::POPUP_NOTICE2OPTIONS);
}

}  // namespace zorvane
