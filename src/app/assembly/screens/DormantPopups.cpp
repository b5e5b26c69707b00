/*
 * Builds six small popups that share one look: a pulsing picture with a text below it, in a titled
 * frame. Each builder makes a Card, adds what is special to its popup, creates the screen on the
 * card's root and then binds the answers to it. The Card is a local that holds references into the
 * tree, so it can go once the builder returns while the objects stay with the parent.
 */
#include "app/assembly/screens/MiniBoard.h"
#include "app/assembly/screens/PopupFrame.h"
#include "app/assembly/screens/Screens.h"
#include "screens/dormant/CoinPopups.h"
#include "screens/dormant/NoticePopups.h"

namespace zorvane {
namespace {

using namespace Kit;

/// A popup with one picture, and one text below it.
struct Card : PopupFrame {
    // The title serves as both the object's name and the heading. The middles of picture and text
    // are 150 apart and their half heights are 75 and 55, which leaves 20 clear between them.
    Card(SceneObject& parent, const char* title, std::string_view picture, std::string_view text)
        : PopupFrame(parent, title, title, 530),
          Picture(AddImage(Panel, picture, FromTop(92), {150, 150})),
          Words(AddText(Panel, Lettering::Body, text, FromTop(242), {InnerWidth, 110})) {
        Pulse(Picture.Object());
    }

    /// A figure beside the picture, which moves over to make room.
    Text& AddFigure() const {
        // Allowed in a const method because Picture is a reference. With the figure at 110 the
        // picture spans -185 to -35 and the figure -15 to 235, so 20 stay free between them. Call
        // it once per card, since a second call would add another text in the same place.
        Picture.Object().Local.Position.x = -110;
        Text& figure = AddText(Panel, Lettering::Heading, "0", FromTop(92, 110), {250, 90});
        figure.Style.Size = 76;
        figure.Style.Wraps = false;
        return figure;
    }

    Image& Picture;
    Text& Words;
};

void addCoin(SceneObject& parent) {
    const Card card(parent, "REWARD", "ui/coin", "0");
    Text& amount = card.Words;
    // Turns the card's text into the amount. This replaces the whole style, so the size has to be
    // set after it.
    amount.Style = StyleOf(parent, Lettering::Heading);
    amount.Style.Size = 64;
    Image& currency = AddImage(card.Panel, "ui/coin", card.FromTop(242, -120), {60, 60});
    // MsgTxt lies over the coin picture, at the same height and just as tall, and starts empty so
    // that the coin shows through. The small coin's own picture is passed as the default currency
    // icon.
    card.AddAcknowledgement(
        AddScreen<PopupCoin>(card.Root, SceneType::POPUP_COIN,
                             PopupCoin::Parts{
                                 .CoinIcon = card.Picture,
                                 .CurrencyIcon = currency,
                                 .DefaultCurrencyIcon = *currency.Picture,
                                 .CoinAmount = amount,
                                 .MsgTxt = AddText(card.Panel, Lettering::Body, "", card.FromTop(92),
                                                   {PopupFrame::InnerWidth, 150}),
                                 .TittleText = card.Title,
                             }),
        "GREAT");
}

void addNotEnoughDiamond(SceneObject& parent) {
    const Card card(parent, "NOT ENOUGH", "ui/coin", "You need a few\nmore coins for that.");
    card.AddAcknowledgement(
        AddScreen<PopupNotEnoughDiamond>(card.Root, SceneType::POPUP_NOT_ENOUGH_DIAMOND, card.AddFigure()),
        "OK");
}

void addDailyBonus(SceneObject& parent) {
    const Card card(parent, "DAILY BONUS", "ui/coin", "Welcome back! Here is a little something for today.");
    // Made before the popup, which takes the button as an argument, and bound after it, because
    // the binding needs the popup.
    Button& claim = card.AddAnswer(Hue::Green, "CLAIM");
    auto& popup = AddScreen<PopupDailyBonus>(card.Root, SceneType::POPUP_DAILYBONUS, claim);
    Bind(claim, popup, &PopupDailyBonus::OnClaimTap);
    Bind(card.AddCloseButton(), popup, &PopupBase::OnBtnClose);
}

void addMissingStars(SceneObject& parent) {
    const Card card(parent, "LOCKED", "ui/star", "Collect more stars\nto unlock this land.");
    card.AddAcknowledgement(AddScreen<PopupNoticeSingleImg>(card.Root, SceneType::POPUP_NOTICE_SINGLE_IMG,
                                                            card.Title, card.Words, card.AddFigure()),
                            "OK");
}

// The popup is given the words alone. Both ways out go through SceneBase handlers, SURE as OK and
// the cross as close, so the answer is told apart by which of them runs.
void addSoftPermission(SceneObject& parent) {
    const Card card(parent, "REMINDERS", "theme1/Spr1x1_2", "May we remind you\nwhen it is time to play?");
    auto& popup =
        AddScreen<PopupSoftPermission>(card.Root, SceneType::POPUP_SOFT_PERMISSION_NOTIFICATION, card.Words);
    Bind(card.AddAnswer(Hue::Green, "SURE"), popup, &SceneBase::OnButtonOK);
    Bind(card.AddCloseButton(), popup, &SceneBase::OnButtonClose);
}

void addNewMode(SceneObject& parent) {
    const Card card(parent, "NEW MODE", "gum/Vobbin2x2_Blue",
                    "Gum is here: soft pieces that sag into every gap.");
    auto& popup = AddScreen<NewModePopup>(card.Root, SceneType::POPUP_NEW_MODE);
    Bind(card.AddAnswer(Hue::Green, "TRY IT"), popup, &SceneBase::OnButtonOK);
    Bind(card.AddCloseButton(), popup, &SceneBase::OnButtonClose);
}

}  // namespace

void AddDormantPopups(SceneObject& parent) {
    // A popup is built just if its function is listed here. The entries must share one signature,
    // or the list has no common type to deduce.
    for (const auto add :
         {addCoin, addNotEnoughDiamond, addDailyBonus, addMissingStars, addSoftPermission, addNewMode})
        add(parent);
}

}  // namespace zorvane
