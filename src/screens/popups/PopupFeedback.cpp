/*
 * Checks an email address and a message, then hands them with a rating to the feedback sender.
 * OnButtonOK tests the address, the length and the sender in that order, and the first failure
 * pushes its own notice and leaves the form open. The address test decodes UTF-8 to code points
 * and splits at the first @, then at full stops, down to tests of single characters. Sending and
 * closing both end by telling the rating side, if a rating led here.
 */
#include "screens/popups/PopupFeedback.h"

#include <utf8proc.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/text/Utf8.h"
#include "engine/ui/InputField.h"
#include "ops/VeltraApp.h"
#include "ops/backend/FeedbackManager.h"
#include "screens/stack/SceneTemplate.h"
#include "screens/stack/UIManager.h"
#include "services/helpers/GameVersion.h"
#include "shell/GameEvents.h"

namespace zorvane {
namespace {

using Characters = std::u32string_view;
using CharacterTest = bool (*)(char32_t);

bool isWordCharacter(char32_t code) {
    // Letters of any script, nonspacing marks, decimal digits and connectors such as the
    // underscore count, so é passes both composed and as e with a combining accent.
    constexpr utf8proc_category_t categories[] = {
        UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LL, UTF8PROC_CATEGORY_LT, UTF8PROC_CATEGORY_LM,
        UTF8PROC_CATEGORY_LO, UTF8PROC_CATEGORY_MN, UTF8PROC_CATEGORY_ND, UTF8PROC_CATEGORY_PC};
    return std::ranges::count(categories, utf8proc_category(static_cast<utf8proc_int32_t>(code))) > 0;
}

bool isLocalCharacter(char32_t code) {
    return isWordCharacter(code) || Characters(U"!#$%&'*+-/=?^_`{|}~").find(code) != Characters::npos;
}

bool isLabelCharacter(char32_t code) {
    return isWordCharacter(code) || code == U'-';
}

bool isAsciiLetter(char32_t code) {
    return (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
}

bool isAsciiDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

bool isRun(Characters text, CharacterTest test, std::size_t shortest, std::size_t longest) {
    return text.size() >= shortest && text.size() <= longest && std::ranges::all_of(text, test);
}

/// Runs with one full stop between each and the next.
bool isDotted(Characters text, CharacterTest test, std::size_t longest = Characters::npos) {
    for (;;) {
        const std::size_t stop = text.find(U'.');
        // When no stop is left, substr(0, npos) takes the whole rest. The minimum of 1 refuses
        // empty runs, so "a..b", ".a" and "a." all fail.
        if (!isRun(text.substr(0, stop), test, 1, longest)) return false;
        if (stop == Characters::npos) return true;
        text.remove_prefix(stop + 1);
    }
}

bool isDomain(Characters text) {
    const std::size_t lastStop = text.rfind(U'.');
    if (lastStop == Characters::npos) return false;
    const Characters head = text.substr(0, lastStop);
    const Characters tail = text.substr(lastStop + 1);
    const bool isName = isDotted(head, isLabelCharacter) && isRun(tail, isAsciiLetter, 2, 8);
    const bool isNumber = std::ranges::count(head, U'.') == 2 && isDotted(head, isAsciiDigit, 3) &&
                          isRun(tail, isAsciiDigit, 1, 6);
    return isName || isNumber;
}

/// None where the operations library did not start, or has no address to send feedback to.
FeedbackManager* feedbackSender() {
    FeedbackManager* sender = VeltraApp::Instance ? VeltraApp::Instance->GetFeedbackManager() : nullptr;
    return sender && sender->CanSend() ? sender : nullptr;
}

std::ptrdiff_t utf16Length(std::string_view text) {
    const std::u32string codes = DecodeUtf8(text);
    // A code point above U+FFFF takes two UTF-16 units, so 20 of them count as 40.
    return std::ssize(codes) + std::ranges::count_if(codes, [](char32_t code) { return code > 0xFFFF; });
}

}  // namespace

bool PopupFeedback::IsValidEmail(std::string_view text) {
    const std::u32string codes = DecodeUtf8(text);
    const Characters address = codes;
    const std::size_t at = address.find(U'@');
    return at != Characters::npos && isDotted(address.substr(0, at), isLocalCharacter) &&
           isDomain(address.substr(at + 1));
}

void PopupFeedback::Show(const SceneInfo& info) {
    SceneBase::Show(info);
    // front() needs a list that isn't empty, and get_if gives null unless the first value is an
    // int.
    if (const int* rate =
            info.AdditionInfo.empty() ? nullptr : std::get_if<int>(&info.AdditionInfo.front())) {
        rate_ = *rate;
        Log::Info("[FEEDBACK] rate = {}", rate_);
    }
}

void PopupFeedback::OnButtonOK() {
    constexpr int tooShort = 40;
    const std::string& email = emailInput_.GetText();
    const std::string& message = msgInput_.GetText();
    if (!IsValidEmail(email)) return uiMgr_.PushScene(SceneTemplate::FeedBackEmailError);
    // 40 units are still too short, and 41 is the least that passes.
    if (utf16Length(message) <= tooShort) return uiMgr_.PushScene(SceneTemplate::FeedBackMsgError);

    FeedbackManager* sender = feedbackSender();
    if (!sender) return uiMgr_.PushScene(SceneTemplate::FeedBackFail);

    sender->PostFeedback(email, message, rate_, GameVersion::versionString);
    // The address is kept for next time; the message has been said.
    msgInput_.SetText("");
    SceneBase::OnButtonOK();
    reportToRating();
}

void PopupFeedback::OnButtonClose() {
    SceneBase::OnButtonClose();
    reportToRating();
}

void PopupFeedback::reportToRating() {
    // Closing doesn't clear info_, so the list can still be read here.
    if (!info_.AdditionInfo.empty()) gameE_.RatePopupCallback.Raise();
}

}  // namespace zorvane
