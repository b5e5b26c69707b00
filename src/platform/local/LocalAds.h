#pragma once

#include "platform/Ads.h"
#include "platform/local/Journal.h"

namespace zorvane {

class Display;

/// An ad service that always has an ad, and pays nothing. It only knows what should be on the screen, a
/// banner and at most one full-screen card; drawing them is left to the app. It must outlive its ads.
class LocalAds final : public Ads {
public:
    static constexpr const char* Network = "LocalAds";

    explicit LocalAds(const Display& display) : display_(display) {}

    /// Named by format and deed, as in "interstitial_show".
    ProviderRecord OnRecord;

    bool IsBannerShown() const { return bannersShown_ > 0; }
    bool IsCardShown() const { return card_ != nullptr; }
    /// The player dismisses the card. A rewarded one gives its reward.
    void CloseCard();

    void Initialize(bool, std::function<void()> done) override { done(); }
    void SetSound(bool, float) override {}
    float DeviceScale() const override;
    Int2 AdaptiveBannerSize(int width) const override { return {width, 50}; }
    std::unique_ptr<BannerView> CreateBanner(const std::string& unit, Int2 size, Handler handler) override;
    std::unique_ptr<Ad> CreateFullscreen(AdFormat format, const std::string& unit, Handler handler) override;

private:
    class Banner;
    class Card;

    void record(AdFormat format, std::string_view deed, const std::string& unit);

    const Display& display_;
    int bannersShown_ = 0;
    Card* card_ = nullptr;
};

}  // namespace zorvane
