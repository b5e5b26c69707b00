/*
 * Fills two popups from lists whose entries are told apart by position, and runs the claim and the
 * fade-out of a third. Optional entries may be left off or empty, so they are checked before use.
 * Hiding the daily bonus popup starts a routine that deactivates it at the end, and a new call to
 * show or hide stops that routine first.
 */
#include "screens/dormant/CoinPopups.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/dormant/DailyBonusManager.h"

namespace zorvane {
namespace {

bool has(const InfoList& infos, std::size_t index) {
    return index < infos.size() && !std::holds_alternative<std::monostate>(infos[index]);
}

const Sprite* spriteOr(const InfoList& infos, std::size_t index, const Sprite* fallback) {
    const auto* sprite = has(infos, index) ? std::get_if<const Sprite*>(&infos[index]) : nullptr;
    return sprite && *sprite ? *sprite : fallback;
}

}  // namespace

void PopupCoin::SetInfo(const InfoList& infos) {
    if (infos.size() < 2) return;
    parts_.CoinAmount.SetText(TextOf(infos[0]));
    parts_.CoinIcon.Picture = spriteOr(infos, 1, parts_.CoinIcon.Picture);
    // Falls back to the default, not to the current picture, so a currency from an earlier call
    // does not linger.
    parts_.CurrencyIcon.Picture = spriteOr(infos, 2, &parts_.DefaultCurrencyIcon);
    if (has(infos, 3)) parts_.TittleText.SetText(TextOf(infos[3]));

    const bool hasMessage = has(infos, 4);
    parts_.CoinIcon.SetEnabled(!hasMessage);
    parts_.MsgTxt.SetEnabled(hasMessage);
    if (hasMessage) parts_.MsgTxt.SetText(TextOf(infos[4]));
}

void PopupNotEnoughDiamond::SetInfo(const InfoList& infos) {
    if (!infos.empty())
        amount_.SetText(std::holds_alternative<std::string>(infos[0]) ? TextOf(infos[0]) : "");
}

void PopupDailyBonus::SetEnableRender(bool isEnable) {
    fade_.Stop();
    // A stopped fade leaves the alpha and the button midway, so both are reset here.
    restore();
    if (isEnable) return SetActive(true);
    if (IsLive()) fade_ = Object().StartRoutine(fadeOut());
}

void PopupDailyBonus::OnClaimTap() {
    Global::Instance->DailyBonusMgr->ClaimToDay();
    OnButtonClose();
}

Routine PopupDailyBonus::fadeOut() {
    claimBtn_.Interactable = false;
    while (canvasGroup_.Tint.a > 0) {
        canvasGroup_.Tint.a = Clamp01(canvasGroup_.Tint.a - deltaTime());
        co_await NextFrame();
    }
    restore();
    SetActive(false);
}

void PopupDailyBonus::restore() {
    canvasGroup_.Tint.a = 1;
    claimBtn_.Interactable = true;
}

}  // namespace zorvane
