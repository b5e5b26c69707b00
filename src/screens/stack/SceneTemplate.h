/*
 * Builds requests for the notice and yes-or-no popups, for callers to push as they are or to copy
 * and give callbacks. The lists are positional: each value lands in the text with the same index
 * in the popup that shows it.
 */
#pragma once

#include "screens/stack/SceneInfo.h"

/// Ready-made requests.
namespace zorvane::SceneTemplate {

inline SceneInfo Notice(const char* title, const char* message, const char* button = "OK") {
    // Title, message and button follow the order of PopupNotice's texts, and each pointer is
    // stored as a std::string.
    return {SceneType::POPUP_NOTICE, {title, message, button}};
}

inline const SceneInfo NoInternet = Notice("NO INTERNET", "Please check your internet connection.");
inline const SceneInfo NoAdsAvailable = Notice("NO ADS", "Please check again later.");
/// Its links go by their names in data/links.json.
inline const SceneInfo PrivacyPolicy = Notice(
    "NOTICE",
    "To continue playing, you need to confirm that you agree to our Terms of Service and have read our "
    "Privacy Policy\n\n"
    "<color=#3333FF><u><link=\"terms\">Terms of Service</link>\n"
    "<link=\"privacy\">Privacy Policy</link></u></color>",
    "ACCEPT");
inline const SceneInfo FeedBackSuccess =
    Notice("SUCCESS", "Thank you for your feedback!\nThis will help us improve the game better!", "GREAT");
inline const SceneInfo FeedBackFail = Notice("OPPS", "Your feedback can't be sent!");
// PopupFeedback::OnButtonOK keeps the same limit in tooShort, so the two numbers must change
// together.
inline const SceneInfo FeedBackMsgError = Notice("OPPS", "Message length should be longer than 40.");
inline const SceneInfo FeedBackEmailError = Notice("OPPS", "Please input a valid email.");
inline const SceneInfo YouLose = Notice("", "You Lose!");
inline const SceneInfo YouWin = Notice("", "You Win!");
inline const SceneInfo NoMoreMove = Notice("", "No More Move. Clear Board!");
inline const SceneInfo NoMoreFruit = Notice("", "No More Fruit. You Lose!");

/// The question asked before a match is given up.
inline SceneInfo AskClearSave(std::function<void()> onOk) {
    // Four values match PopupYesNo's four texts. No cancel callback is set, so cancelling just
    // closes the question.
    return {
        SceneType::POPUP_YESNO, {"NOTICE", "Your progress will be lost.", "OK", "CANCEL"}, std::move(onOk)};
}

}  // namespace zorvane::SceneTemplate
