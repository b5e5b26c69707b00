/*
 * Plays the part of an ad service by keeping state and raising records, without drawing anything.
 * Banners and cards hold a reference to the LocalAds that made them: banners adjust its count of
 * visible ones, and a card registers itself as the single one on screen. Events reach the game's
 * handler directly from within Load, Show and CloseCard, so a handler runs before the call that
 * caused it returns.
 */
#include "platform/local/LocalAds.h"

#include <fmt/core.h>

#include "platform/ScreenMetrics.h"

namespace zorvane {

class LocalAds::Banner final : public BannerView {
public:
    Banner(LocalAds& ads, std::string unit, Int2 size, Handler handler)
        : ads_(ads), unit_(std::move(unit)), size_(size), handler_(std::move(handler)) {}
    // A banner destroyed while visible is taken off the count and recorded as hidden.
    ~Banner() override { set(loaded_, false); }

    void Load(const AdRequest&) override {
        ads_.record(AdFormat::Banner, "load", unit_);
        set(loaded_, true);
        handler_({AdEvent::Kind::Loaded});
    }
    void Show() override { set(wanted_, true); }
    void Hide() override { set(wanted_, false); }
    // The game keeps a strip clear for it, and there it stays.
    void SetPosition(Int2) override {}
    float HeightInPixels() const override { return static_cast<float>(size_.y) * ads_.DeviceScale(); }
    std::optional<std::string> MediationAdapterClassName() const override { return Network; }

private:
    bool isShown() const { return loaded_ && wanted_; }

    // `condition` is either `loaded_` or `wanted_`, and a banner is visible only when both are
    // true. Only a change of visibility is counted and recorded: Hide before Load does nothing
    // visible, and the later Load then records "load" but no "show".
    void set(bool& condition, bool value) {
        const bool wasShown = isShown();
        condition = value;
        if (isShown() == wasShown) return;
        ads_.bannersShown_ += wasShown ? -1 : 1;
        ads_.record(AdFormat::Banner, wasShown ? "hide" : "show", unit_);
    }

    LocalAds& ads_;
    std::string unit_;
    Int2 size_;
    Handler handler_;
    bool loaded_ = false;
    // Starts true, so a banner appears as soon as it is loaded, without a call to Show.
    bool wanted_ = true;
};

class LocalAds::Card final : public Ad {
public:
    Card(LocalAds& ads, AdFormat format, std::string unit, Handler handler)
        : ads_(ads), format_(format), unit_(std::move(unit)), handler_(std::move(handler)) {}
    ~Card() override {
        // Keeps the service from holding a pointer to a destroyed card.
        if (ads_.card_ == this) ads_.card_ = nullptr;
    }

    void Load(const AdRequest&) override {
        ads_.record(format_, "load", unit_);
        loaded_ = true;
        handler_({AdEvent::Kind::Loaded});
    }

    void Show() override {
        // Each load is good for one attempt to show. The exchange uses it up even when another
        // card is on screen, so after that failure the card must be loaded again.
        if (!std::exchange(loaded_, false) || ads_.card_) return handler_({AdEvent::Kind::FailedToShow});
        ads_.record(format_, "show", unit_);
        ads_.card_ = this;
        handler_({AdEvent::Kind::Opening});
    }

    void Close() {
        ads_.record(format_, "close", unit_);
        // Cleared before the handler runs, so that the handler can already show another card.
        ads_.card_ = nullptr;
        // The reward comes before Closed, so a game that acts on the closing already knows whether
        // it was earned.
        if (format_ == AdFormat::Rewarded) handler_({.What = AdEvent::Kind::Earned, .Reward = {"Reward", 1}});
        handler_({AdEvent::Kind::Closed});
    }

    std::optional<std::string> MediationAdapterClassName() const override { return Network; }

private:
    LocalAds& ads_;
    AdFormat format_;
    std::string unit_;
    Handler handler_;
    bool loaded_ = false;
};

void LocalAds::CloseCard() {
    if (card_) card_->Close();
}

float LocalAds::DeviceScale() const {
    return ScreenMetrics::Of(display_).Density();
}

std::unique_ptr<BannerView> LocalAds::CreateBanner(const std::string& unit, Int2 size, Handler handler) {
    return std::make_unique<Banner>(*this, unit, size, std::move(handler));
}

std::unique_ptr<Ad> LocalAds::CreateFullscreen(AdFormat format, const std::string& unit, Handler handler) {
    return std::make_unique<Card>(*this, format, unit, std::move(handler));
}

void LocalAds::record(AdFormat format, std::string_view deed, const std::string& unit) {
    // A rewarded or other format gives its name and the deed its ending, joined by an underscore;
    // the unit travels as a parameter.
    OnRecord.Raise(fmt::format("{}_{}", NameOf(format), deed), {{"unit", unit}});
}

}  // namespace zorvane
