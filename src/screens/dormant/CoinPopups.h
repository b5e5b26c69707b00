#pragma once

#include "engine/routines/Routine.h"
#include "screens/stack/SceneBase.h"

namespace zorvane {

class Button;
class Image;
class Text;

/// Shows a reward. Its list is the amount and the picture, then optionally the currency's picture, a title,
/// and a message that takes the picture's place.
class PopupCoin : public SceneBase {
public:
    struct Parts {
        Image& CoinIcon;
        Image& CurrencyIcon;
        const Sprite& DefaultCurrencyIcon;
        Text& CoinAmount;
        Text& MsgTxt;
        Text& TittleText;
    };

    PopupCoin(SceneObject& object, const Parts& parts) : SceneBase(object), parts_(parts) {}

private:
    void SetInfo(const InfoList& infos) override;

    Parts parts_;
};

/// Tells how many coins are missing.
class PopupNotEnoughDiamond : public PopupBase {
public:
    PopupNotEnoughDiamond(SceneObject& object, Text& amount) : PopupBase(object), amount_(amount) {}

private:
    void SetInfo(const InfoList& infos) override;

    Text& amount_;
};

/// Hands out the day's reward. It fades away instead of vanishing.
class PopupDailyBonus : public PopupBase {
public:
    PopupDailyBonus(SceneObject& object, Button& claimBtn) : PopupBase(object), claimBtn_(claimBtn) {}

    void SetEnableRender(bool isEnable) override;
    void OnClaimTap();

private:
    Routine fadeOut();
    void restore();

    Button& claimBtn_;
    RoutineHandle fade_;
};

}  // namespace zorvane
