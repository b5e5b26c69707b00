/*
 * Creates the banner, works out its size and place, and passes its events to the ad listener.
 * RequestBanner and RefreshBannerConfigs both lead to startCreating, whose routine waits for the
 * ad service, drops the old view and loads a new one. Events come back through relay_ to onEvent,
 * where a load only sets a flag. The reportRefreshes loop, running since construction, picks that
 * flag up on a later frame, reads the network name, and then sends the refresh and any paid value
 * held back.
 */
#include "ops/ads/BannerAd.h"

#include "engine/base/Log.h"
#include "ops/NativeHelper.h"
#include "platform/ScreenMetrics.h"

namespace zorvane {
namespace {

/// Paddings come from a server, so a length made from them may be anything.
int truncated(float length) {
    // Converting a float that does not fit an int is undefined, so the length is clamped first:
    // 3e9 becomes 1000000. Fractions are cut, so 327.9 becomes 327.
    return static_cast<int>(std::clamp(length, -1e6f, 1e6f));
}

}  // namespace

BannerAd::BannerAd(const AdSettings& settings, AdContext& context)
    : context_(context),
      bannerAdId_(settings.BannerAdId),
      isPaddingBannerAd_(settings.EnablePaddingBanner),
      isUsingAdaptiveBanner_(settings.UsingAdaptiveBanner) {
    if (settings.HideBannerAdWhenAppLowPerf) {
        perfChanged_ = context_.Service.SubscribeAppPerfChanged([this](bool low) { onAppPerfChanged(low); });
    }
    context_.Service.StartRoutine(reportRefreshes());
}

void BannerAd::RequestBanner() {
    if (isRequestPending_) return Log::Warning("Banner ad has been already requested!");
    if (view_) return Log::Warning("Banner ad has been already created!");
    if (loaded_) return Log::Warning("Banner ad has been already loaded!");
    startCreating();
}

void BannerAd::startCreating() {
    if (isRequestPending_) return Log::Warning("Banner ad has been already requested!");
    isRequestPending_ = context_.Service.StartRoutine(createBanner()).IsRunning();
}

Routine BannerAd::createBanner() {
    co_await context_.WaitUntilInitialized();
    // Detaching comes first, so that a late event of the old view cannot mark the new banner as
    // loaded or failed.
    relay_.Detach();
    view_.reset();
    loaded_ = false;
    createBannerView();
    // The game's wish to hide the banner outlives the view, so a new view has to be told before it
    // loads.
    if (isAskedToBeHidden_) view_->Hide();
    view_->Load(context_.BuildRequest(AdFormat::Banner, /*isMuted*/ false));
}

// Picks by screen height in dp. 1080 pixels at scale 3 are 360, which gives 32. 2400 pixels at
// scale 3 are 800, which gives 90 on a tablet and 50 on a phone.
int BannerAd::CalculateBannerHeight() const {
    const Platform& host = context_.Service.Host();
    const auto screen = ScreenMetrics::Of(host.display);
    const float height = std::ceil(screen.Size.y / NativeHelper::GetDeviceNativeScale(host));
    if (height < 400) return BANNER_AD_HEIGHT_ANDROID_SMALL;
    return height >= 720 && screen.IsTablet() ? BANNER_AD_HEIGHT_ANDROID_LARGE
                                              : BANNER_AD_HEIGHT_ANDROID_MEDIUM;
}

Int2 BannerAd::CalculateBannerSize() const {
    const Platform& host = context_.Service.Host();
    const float fullWidth =
        NativeHelper::GetDeviceScreenSizeHorizontal(host) / NativeHelper::GetDeviceNativeScale(host);
    // The padding is taken off both sides: 1080 pixels at scale 3 are 360 dp, and a padding of 16
    // leaves 328. Doubling it as a float keeps a huge padding from overflowing an int.
    const int width = truncated(fullWidth - (isPadded() ? 2 * static_cast<float>(padding_.x) : 0));
    return isUsingAdaptiveBanner_ ? context_.Provider.AdaptiveBannerSize(width)
                                  : Int2(width, CalculateBannerHeight());
}

void BannerAd::createBannerView() {
    const Platform& host = context_.Service.Host();
    const auto screen = ScreenMetrics::Of(host.display);
    const float scale = NativeHelper::GetDeviceNativeScale(host);
    const Int2 size = CalculateBannerSize();
    view_ = context_.Provider.CreateBanner(bannerAdId_, size,
                                           relay_.To([this](const AdEvent& event) { onEvent(event); }));

    const Float2 safeCorner{0, screen.SafeArea.Min.y};
    if (!isPadded()) {
        // An adaptive height is read from the view itself, already in pixels, so the view must
        // have been created by now.
        const float height =
            isUsingAdaptiveBanner_ ? view_->HeightInPixels() : scale * static_cast<float>(size.y);
        positionInPixels_ = safeCorner + Float2(0, height);
        return;
    }
    const Float2 safeSize = screen.SafeArea.Size();
    // A safe area under one pixel wide or high is taken as unknown, and the whole screen height
    // stands in.
    const float areaHeight = safeSize.x >= 1 && safeSize.y >= 1 ? safeSize.y : screen.Size.y;
    const int height = isUsingAdaptiveBanner_ ? truncated(view_->HeightInPixels() / scale) : size.y;
    const Float2 topLeft = Float2(padding_) + Float2(0, height);
    // The position counts down from the top in dp. With an area of 2400 pixels, scale 3, height 50
    // and a vertical padding of 10, y is 800 - 60 = 740, and the top lies 180 pixels above the
    // lower safe edge.
    view_->SetPosition({padding_.x, truncated(std::trunc(areaHeight / scale) - topLeft.y)});
    positionInPixels_ = safeCorner + scale * topLeft;
}

void BannerAd::onEvent(const AdEvent& event) {
    switch (event.What) {
        case AdEvent::Kind::Loaded:
            isRequestPending_ = false;
            loaded_ = shouldUpdateNetworkName_ = true;
            break;
        case AdEvent::Kind::FailedToLoad:
            isRequestPending_ = false;
            loaded_ = false;
            context_.Listener.OnBannerAdFailedToLoad({bannerAdId_});
            break;
        case AdEvent::Kind::Opening: context_.Listener.OnBannerAdClicked(report()); break;
        case AdEvent::Kind::Paid:
            // Until reportRefreshes has read the name for this load, networkName_ still belongs to
            // the previous one, so the value waits.
            if (shouldUpdateNetworkName_) {
                pendingPaidValue_ = event.Value;
            } else {
                context_.Listener.OnAdPaid(AdFormat::Banner, report(), event.Value);
            }
            break;
        default: break;
    }
}

Routine BannerAd::reportRefreshes() {
    while (true) {
        // Waiting at the head of the loop matters, because the continue below would otherwise spin
        // without ever giving the frame back.
        co_await NextFrame();
        if (!shouldUpdateNetworkName_ || !IsBannerAdActive()) continue;
        shouldUpdateNetworkName_ = false;
        networkName_ = view_->MediationAdapterClassName().value_or("");
        context_.Listener.OnBannerAdRefresh(report());
        // The exchange empties the held value, so it is reported once, after the refresh and under
        // the new network name.
        if (const auto paid = std::exchange(pendingPaidValue_, std::nullopt)) {
            context_.Listener.OnAdPaid(AdFormat::Banner, report(), *paid);
        }
    }
}

void BannerAd::ActiveBannerAd() {
    isAskedToBeHidden_ = false;
    showUnlessHidden();
}

void BannerAd::DeactiveBannerAd() {
    isAskedToBeHidden_ = true;
    if (view_) view_->Hide();
}

void BannerAd::showUnlessHidden() {
    if (view_ && !isHiddenByAppPerf_ && !isAskedToBeHidden_) view_->Show();
}

void BannerAd::onAppPerfChanged(bool lowPerformance) {
    if (lowPerformance && view_) {
        Log::Warning("OnAppPerfChanged(True) - Hide banner ad!");
        isHiddenByAppPerf_ = true;
        view_->Hide();
    } else if (!lowPerformance && isHiddenByAppPerf_) {
        Log::Warning("OnAppPerfChanged(False) - Show banner ad!");
        // Cleared before the call below, which tests it. A banner that the game has hidden stays
        // hidden.
        isHiddenByAppPerf_ = false;
        showUnlessHidden();
    }
}

void BannerAd::RefreshBannerConfigs(std::string id, Int2 padding, bool /*useAdaptiveBanner*/) {
    if (id == bannerAdId_ && padding == padding_) return;
    bannerAdId_ = std::move(id);
    padding_ = padding;
    // Before the first creation the new values are only stored, and createBannerView reads them
    // when it runs.
    if (!view_) return;
    Log::Info("Banner ad configs are updated! Let re-create banner ad!");
    loaded_ = false;
    startCreating();
    OnBannerDidUpdateConfigs.Raise();
}

Routine BannerAd::LazyResumeBanner() {
    co_await Seconds(0.5f);
    // The app may have been paused again during the half second.
    if (!context_.Service.IsAppPaused()) showUnlessHidden();
}

Routine BannerAd::WaitRequestBanner(float delay) {
    co_await Seconds(delay);
    co_await context_.WaitUntilInitialized();
    RequestBanner();
}

}  // namespace zorvane
