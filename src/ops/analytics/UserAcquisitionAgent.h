#pragma once

#include "ops/analytics/IAnalyticsAgent.h"

namespace zorvane {

/// An agent for an attribution service. Such a service counts each show of an ad, and each click, twice:
/// among all ads, and among those of its format.
class UserAcquisitionAgent : public IAnalyticsAgent {
public:
    static constexpr std::string_view EVENT_SHOW_AD = "show_ad";
    static constexpr std::string_view EVENT_SHOW_BANNER_AD = "show_banner";
    static constexpr std::string_view EVENT_SHOW_INTERSTITIAL_AD = "show_interstitial";
    static constexpr std::string_view EVENT_CLICK_AD = "click_ad";
    static constexpr std::string_view EVENT_CLICK_BANNER_AD = "click_banner_ad";
    static constexpr std::string_view EVENT_CLICK_INTERSTITIAL_AD = "click_interstitial_ad";

    bool IsUAAgent() const override { return true; }
    void LogShowBannerAd() override { logBoth(EVENT_SHOW_AD, EVENT_SHOW_BANNER_AD); }
    void LogShowInterstitialAd() override { logBoth(EVENT_SHOW_AD, EVENT_SHOW_INTERSTITIAL_AD); }
    void LogBannerAdClicked(const std::string&, const std::string&) override {
        logBoth(EVENT_CLICK_AD, EVENT_CLICK_BANNER_AD);
    }
    void LogInterstitialAdClicked(const std::string&, const std::string&) override {
        logBoth(EVENT_CLICK_AD, EVENT_CLICK_INTERSTITIAL_AD);
    }

private:
    void logBoth(std::string_view first, std::string_view second) {
        LogEvent(first);
        LogEvent(second);
    }
};

}  // namespace zorvane
