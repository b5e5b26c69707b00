/*
 * Gathers what an ad request depends on: the provider has to be initialized first, and the
 * listener shapes the request before the test devices go in.
 */
#pragma once

#include "ops/IMainAppService.h"
#include "ops/ads/IAdEventsListener.h"

namespace zorvane {

struct AdSettings {
    std::string BannerAdId;
    std::string InterstitialAdId;
    bool EnablePaddingBanner = false;
    bool UsingAdaptiveBanner = false;
    bool HideBannerAdWhenAppLowPerf = false;
    bool AppPausedOnBackground = false;
};

/// What the banner and the full-screen ads share.
struct AdContext {
    IMainAppService& Service;
    IAdEventsListener& Listener;
    // Read from Service, so it has to be declared after it.
    Ads& Provider = Service.Host().providers.ads;
    bool IsInitialized = false;
    std::vector<std::string> TestDevices;

    Routine WaitUntilInitialized() const {
        while (!IsInitialized) co_await NextFrame();
    }

    AdRequest BuildRequest(AdFormat format, bool isMuted) const {
        AdRequest request;
        Listener.BuildAdRequest(format, request, isMuted);
        // Appended after the listener has run, so devices it put in stay.
        request.TestDevices.insert(request.TestDevices.end(), TestDevices.begin(), TestDevices.end());
        return request;
    }
};

}  // namespace zorvane
