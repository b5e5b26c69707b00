/*
 * Takes each full-screen ad unit from request to close. A request starts a coroutine that waits
 * for the provider, settles the sound and loads; showing needs the Loaded state, marks the ad Used
 * and starts a second coroutine that polls until the ad is over. Provider events come in through
 * onEvent, which updates the playback state and passes the matching ones on to the listener. One
 * playback state and one placement serve all units, so only one full-screen ad may play at a time.
 */
#include "ops/ads/AdManager.h"

#include "engine/base/Log.h"
#include "ops/NativeHelper.h"
#include "platform/Clock.h"

namespace zorvane {
namespace {

using Kind = AdEvent::Kind;
using State = FullscreenAdState;

/// The events that the listener hears of as they are.
constexpr struct {
    AdFormat Format;
    Kind What;
    void (IAdEventsListener::*Report)(const AdReport&);
} Reports[] = {
    {AdFormat::Interstitial, Kind::Loaded, &IAdEventsListener::OnInterstitialAdLoaded},
    {AdFormat::Interstitial, Kind::FailedToLoad, &IAdEventsListener::OnInterstitialAdFailedToLoad},
    {AdFormat::Interstitial, Kind::LeavingApplication, &IAdEventsListener::OnInterstitialAdClicked},
    {AdFormat::Rewarded, Kind::Loaded, &IAdEventsListener::OnRewardedAdLoaded},
    {AdFormat::Rewarded, Kind::FailedToLoad, &IAdEventsListener::OnRewardedAdFailedToLoad},
    {AdFormat::Rewarded, Kind::Opening, &IAdEventsListener::OnRewardedAdShow},
    {AdFormat::Rewarded, Kind::FailedToShow, &IAdEventsListener::OnRewardedAdFailedToShow},
};

// Null when the unit was never requested. A std::map keeps its elements in place, so the pointer
// stays good while other units are added.
auto* find(auto& units, const std::string& adUnitId) {
    const auto found = units.find(adUnitId);
    return found == units.end() ? nullptr : &found->second;
}

// A null ad is in no state, so an unknown unit is neither loaded nor failed.
bool isIn(const FullscreenAdInfo* ad, State state) {
    return ad && ad->AdState == state;
}

/// False, with a line in the log, while the unit's last ad is still to come or still to be shown.
bool needsAd(const FullscreenAdInfo& ad, std::string_view what) {
    if (ad.AdState == State::Loading) Log::Info("Waiting for last {} response!", what);
    if (ad.AdState == State::Loaded) Log::Info("Use last {} response!", what);
    // LoadFailed and Used give true, so a failed or spent ad can be requested again.
    return ad.AdState != State::Loading && ad.AdState != State::Loaded;
}

/// Only these networks can still be silenced once their ad has loaded.
bool wouldBeHeard(const FullscreenAdInfo& ad) {
    // The first letter is left out so that either case matches: "oogle" is found in both "Google"
    // and "google". An ad without a network name is not held to be heard, and so may play.
    const auto names = [&](std::string_view part) { return ad.AdNetwork->find(part) != std::string::npos; };
    return !ad.LoadedAdWithMutedSound && ad.AdNetwork && !names("oogle") && !names("acebook");
}

}  // namespace

AdManager::AdManager(const AdSettings& settings, IMainAppService& service, IAdEventsListener& listener)
    : context_{service, listener},
      banner_(settings, context_),
      interstitial_(AdFormat::Interstitial, settings.InterstitialAdId, host_.mainQueue, unitListener()) {
    NativeHelper::InitAdClosedObserver();
    // Called in the body, when relay_, the last member, already exists. The answer goes through
    // the relay to the main queue; until it sets the flag, createAd holds back its load.
    context_.Provider.Initialize(settings.AppPausedOnBackground,
                                 relay_.To([this] { context_.IsInitialized = true; }));
}

FullscreenAdInfo::Listener AdManager::unitListener() {
    return [this](FullscreenAdInfo& ad, const AdEvent& event) { onEvent(ad, event); };
}

bool AdManager::IsOtherInterstitialAdLoaded(const std::string& adUnitId) const {
    return isIn(find(otherInterstitials_, adUnitId), State::Loaded);
}

bool AdManager::IsOtherInterstitialAdFailedToLoad(const std::string& adUnitId) const {
    return isIn(find(otherInterstitials_, adUnitId), State::LoadFailed);
}

bool AdManager::IsRewardedAdLoaded(const std::string& adUnitId) const {
    return isIn(find(rewardedAds_, adUnitId), State::Loaded);
}

void AdManager::RequestInterstitial() {
    if (!needsAd(interstitial_, "interstitial")) return;
    // createAd can wait for many frames before it calls Load, and AdState does not show that.
    // Without this check a second call in that time would start a second load.
    if (interstitial_.RequestAdRoutine.IsRunning()) return Log::Info("Interstitial is already requested!");
    interstitial_.RequestAdRoutine = context_.Service.StartRoutine(createAd(interstitial_));
}

void AdManager::RequestOtherInterstitial(const std::string& adUnitId) {
    requestOther(otherInterstitials_, AdFormat::Interstitial, adUnitId);
}

void AdManager::RequestRewardedAd(const std::string& adUnitId) {
    requestOther(rewardedAds_, AdFormat::Rewarded, adUnitId);
}

void AdManager::requestOther(Units& units, AdFormat format, const std::string& adUnitId) {
    // The first request creates the entry and later ones find it again, with its state and its
    // running routine.
    FullscreenAdInfo& ad =
        units.try_emplace(adUnitId, format, adUnitId, host_.mainQueue, unitListener()).first->second;
    if (!needsAd(ad, fmt::format("{} ad", NameOf(format))) || ad.RequestAdRoutine.IsRunning()) return;
    ad.RequestAdRoutine = context_.Service.StartRoutine(createAd(ad));
}

// Holds the unit by reference across frames, which works because units are never erased. The
// request is built only after the waits, so it carries the test devices and the sound as they are
// at that point.
Routine AdManager::createAd(FullscreenAdInfo& ad) {
    co_await context_.WaitUntilInitialized();
    // An ad shown at second 1000 gets 1005 here. While that stands, a request at 1002 waits until
    // the clock reads 1005, and one made at 1005 goes on at once. The wait keeps the unit Used,
    // and only then does reportOf add the placement to a late paid event.
    const auto awaitsPayment = [&] { return host_.clock.UnixSeconds() < ad.WaitForAdPaidEventExpiredAt; };
    if (awaitsPayment()) Log::Info("Wait for {} ad paid event!", NameOf(ad.Format));
    while (awaitsPayment()) co_await NextFrame();

    Log::Info("Requesting {} ad...", NameOf(ad.Format));
    bool muted = false;
    if (ad.Format == AdFormat::Interstitial) {
        context_.Listener.OnInterstitialAdStartLoading({ad.AdUnitId});
    } else {
        context_.Listener.OnRewardedAdStartLoading({ad.AdUnitId});
        // The app's wish comes first; the device's sound switch is asked only if the app does not
        // mute. Interstitials skip both and are requested with sound.
        muted = context_.Service.ShouldMuteVideoAd();
        if (!muted) co_await CheckSoundSwitch([&muted](bool switchedOff) { muted = switchedOff; });
    }
    const AdRequest request = context_.BuildRequest(ad.Format, muted);
    // The sound belongs to the provider, not to one ad, so it is set again before each load and
    // each show.
    setSound(muted);
    ad.Load(context_.Provider, request, muted);
}

Routine AdManager::CheckSoundSwitch(std::function<void(bool)> answer) {
    NativeHelper::CheckSoundSwitchStatus();
    while (NativeHelper::IsCheckingSoundSwitch()) co_await NextFrame();
    answer(NativeHelper::IsMuted());
}

void AdManager::setSound(bool muted) {
    context_.Provider.SetSound(muted, muted ? 0 : 1);
}

void AdManager::ShowInterstitial(std::string_view placementId, Completion done) {
    Log::Info("[Ad Manager] ShowInterstitial");
    showFullscreenAd(interstitial_, placementId, std::move(done));
}

void AdManager::ShowOtherInterstitialAd(const std::string& adUnitId, std::string_view placementId,
                                        Completion done) {
    FullscreenAdInfo* ad = find(otherInterstitials_, adUnitId);
    // An unknown unit answers at once and leaves the input alone. The callback must not be empty,
    // since calling an empty std::function throws.
    ad ? showFullscreenAd(*ad, placementId, std::move(done)) : done(false);
}

void AdManager::ShowRewardedAd(std::string_view placementId, const std::string& adUnitId,
                               std::function<void(const AdReward&)> earned, Completion done) {
    FullscreenAdInfo* ad = find(rewardedAds_, adUnitId);
    if (!ad) return done(false);
    // Set before the show, so that it is in place when the reward comes. The placement is copied
    // because the view may be gone by then, and the listener hears of the reward before the game
    // does.
    ad->OnRewardEarned = [this, ad, placement = std::string(placementId),
                          earned = std::move(earned)](const AdReward& reward) {
        context_.Listener.OnRewardedAdUserEarned({ad->AdUnitId, ad->AdNetwork.value_or(""), placement});
        earned(reward);
    };
    showFullscreenAd(*ad, placementId, std::move(done));
}

void AdManager::showFullscreenAd(FullscreenAdInfo& ad, std::string_view placementId, Completion done) {
    IMainAppService& service = context_.Service;
    service.SetAppInputActive(false);
    // Each way out of playFullscreenAd ends in this callback, shown or not, so the input comes
    // back on. That happens before the caller's own callback, which may then switch it again.
    playFullscreenAd(ad, placementId, service.ShouldMuteVideoAd(),
                     [&service, done = std::move(done)](bool shown) {
                         service.SetAppInputActive(true);
                         done(shown);
                     });
}

void AdManager::playFullscreenAd(FullscreenAdInfo& ad, std::string_view placementId, bool muted,
                                 Completion done) {
    if (ad.AdState != State::Loaded) return done(false);
    setSound(muted);
    ad.AdNetwork = ad.MediationAdapterClassName();
    // The ad is spent from here on, even if the check below turns it down, so the next request
    // loads a new one.
    ad.AdState = State::Used;
    if (muted && wouldBeHeard(ad)) {
        Log::Warning("Device is muted and interstitial ad has sound on. This interstitial is ignore!");
        return done(false);
    }

    // Set together with the placement before Show, so that an event raised from within it finds
    // both, and a failure to show is not overwritten.
    playback_ = Playback::Playing;
    placementId_ = placementId;
    ad.WaitForAdPaidEventExpiredAt = host_.clock.UnixSeconds() + DURATION_FULLSCREEN_AD_PAID_EVENT_EXPIRED;
    ad.Show();
    NativeHelper::StartPlayingFullscreenAd();
    context_.Service.StartRoutine(waitUntilClosed(std::move(done)));
    context_.Listener.OnInterstitialAdShow(reportOf(ad));
}

// Ends on whichever comes first, a provider event or the native closed signal. The state is back
// to Closed before the callback runs, so the callback may show another ad. Only FailedToShow
// answers false.
Routine AdManager::waitUntilClosed(Completion done) {
    while (playback_ == Playback::Playing && !NativeHelper::IsFullScreenAdNativeClosed())
        co_await NextFrame();
    done(std::exchange(playback_, Playback::Closed) != Playback::FailedToShow);
}

AdReport AdManager::reportOf(const FullscreenAdInfo& ad) const {
    // A Used ad reports the network name saved when it was played; a Loaded one is asked for it.
    // In other states, such as after a failed load, the network is empty.
    if (ad.AdState == State::Used) return {ad.AdUnitId, ad.AdNetwork.value_or(""), placementId_};
    return {ad.AdUnitId, ad.AdState == State::Loaded ? ad.MediationAdapterClassName().value_or("") : ""};
}

// The playback state changes first, so a listener told of a failure to show already finds the ad
// no longer playing.
void AdManager::onEvent(FullscreenAdInfo& ad, const AdEvent& event) {
    switch (event.What) {
        case Kind::Paid: context_.Listener.OnAdPaid(ad.Format, reportOf(ad), event.Value); break;
        // No closed event will follow it.
        case Kind::FailedToShow: playback_ = Playback::FailedToShow; break;
        case Kind::Closed:
            playback_ = Playback::Closed;
            NativeHelper::FullScreenAdClosed();
            break;
        default: break;
    }
    for (const auto& [format, what, report] : Reports) {
        if (format == ad.Format && what == event.What) (context_.Listener.*report)(reportOf(ad));
    }
}

Routine AdManager::WaitForInterstitialAdLoadedAndCallback(LoadAnswer answer, float timeout) {
    // The main interstitial is never null, so a wait without a request ends in Timeout, not
    // NotRequested, and with no timeout goes on until some request loads or fails.
    return waitUntilLoaded(&interstitial_, std::move(answer), timeout);
}

Routine AdManager::WaitForOtherInterstitialAdLoadedAndCallback(const std::string& adUnitId, LoadAnswer answer,
                                                               float timeout) {
    // The unit is looked up at this call, not when the routine starts, so it has to be requested
    // before.
    return waitUntilLoaded(find(otherInterstitials_, adUnitId), std::move(answer), timeout);
}

Routine AdManager::WaitForRewardedAdLoadedAndCallback(const std::string& adUnitId, LoadAnswer answer,
                                                      float timeout) {
    return waitUntilLoaded(find(rewardedAds_, adUnitId), std::move(answer), timeout);
}

Routine AdManager::waitUntilLoaded(const FullscreenAdInfo* ad, LoadAnswer answer, float timeout) const {
    using enum PollFullscreenAdErrorCode;
    if (!ad) co_return answer(false, NotRequested);
    // Time is counted in frames: with a timeout of 1 and frames of 0.25 seconds, it gives up after
    // four of them.
    for (float waited = 0; timeout <= 0 || waited < timeout; waited += context_.Service.DeltaTime()) {
        if (isIn(ad, State::Loaded) || isIn(ad, State::LoadFailed)) break;
        co_await NextFrame();
    }
    // Looked at again after the loop, so an ad that loads during the last frame is a Success and
    // not a Timeout.
    if (isIn(ad, State::Loaded)) co_return answer(true, Success);
    answer(false, isIn(ad, State::LoadFailed) ? Failed : Timeout);
}

}  // namespace zorvane
