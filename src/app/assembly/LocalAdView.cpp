#include "app/assembly/Assembly.h"
#include "app/assembly/screens/MiniBoard.h"
#include "app/assembly/screens/PopupFrame.h"
#include "app/assembly/screens/Tips.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "platform/local/LocalAds.h"
#include "screens/backkey/BackkeyItems.h"

namespace zorvane {
namespace {

using namespace Kit;

/// Ads lie above every screen of the stack.
constexpr int BannerOrder = 1000;
constexpr int CardOrder = 1001;
constexpr float BannerStripHeight = 100;
/// The last tip is about a mode that the player may not have.
constexpr int TipsOnCards = std::size(Tips) - 1;

SceneObject& addBanner(SceneObject& parent) {
    SceneObject& root = AddCanvas(parent, "AdBanner");
    root.Get<Canvas>()->Order = BannerOrder;
    SceneObject& strip = AddImage(root, "ui/pill", {0, 0}, {640, BannerStripHeight - 20}).Object();
    strip.Get<Image>()->BlocksTouches = true;
    Pin(strip, Anchor::Bottom, {0, BannerStripHeight / 2 - 2});
    AddMascot(strip, "theme1/Spr1x1_1", {-268, 0}, 52, 6);
    AddMascot(strip, "theme1/Spr1x1_2", {268, 0}, 52, -6);
    AddText(strip, Lettering::Light, "Clear rows turn after turn\nand the points multiply!", {0, 0},
            {460, 72})
        .Style.Size = 24;
    return root;
}

SceneObject& addCard(SceneObject& parent, const Tip& tip, LocalAds& ads) {
    const PopupFrame frame(parent, "AdCard", "DID YOU KNOW?", 880);
    frame.Root.Get<Canvas>()->Order = CardOrder;
    frame.Root.GetInChildren<Image>()->Tint = Color::Rgb(0x24155C);
    frame.AddMascots();
    AddTip(AddBox(frame.Panel, "Tip", frame.FromTop(TipSize.y / 2 + 10), TipSize), tip);
    for (Button* button : {&frame.AddCloseButton(), &frame.AddAnswer(Hue::Green, "CONTINUE")}) {
        Bind(*button, ads, &LocalAds::CloseCard);
    }
    return frame.Root;
}

/// Draws the local ad service's banner and card. Most runs see neither, so each is built when it is due.
class LocalAdView final : public Component {
public:
    LocalAdView(SceneObject& object, LocalAds& ads) : Component(object), ads_(ads) {}

private:
    void LateUpdate() override {
        follow(ads_.IsBannerShown(), banner_, [this] { return &addBanner(Object()); });
        follow(ads_.IsCardShown(), card_, [this] { return &addCard(Object(), nextTip(), ads_); });
        if (card_) keepBackKey(*card_->Get<BackkeyPressButton>());
    }

    static void follow(bool shown, SceneObject*& view, auto build) {
        if (shown && !view) (view = build())->SetActive(true);
        if (!shown && view) std::exchange(view, nullptr)->Destroy();
    }

    /// The game goes on behind the card, and a popup that opens there would be the newer item.
    static void keepBackKey(IBackkeyItem& item) {
        BackkeyManager::Instance->Unregister(item);
        BackkeyManager::Instance->Register(item);
    }

    const Tip& nextTip() { return Tips[tip_++ % TipsOnCards]; }

    LocalAds& ads_;
    SceneObject* banner_ = nullptr;
    SceneObject* card_ = nullptr;
    int tip_ = GetScene().Chance.Range(0, TipsOnCards);
};

}  // namespace

void AssembleLocalAds(SceneObject& rootCanvas) {
    auto* ads = dynamic_cast<LocalAds*>(&rootCanvas.GetScene().GetPlatform().providers.ads);
    if (ads) rootCanvas.AddChild("LocalAds").Add<LocalAdView>(*ads);
}

}  // namespace zorvane
