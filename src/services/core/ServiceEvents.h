#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "services/tracking/TrackingParameter.h"

namespace zorvane {

class AFriend;
struct SocialRequestResult;
struct Sprite;

/// Where the game meets optional providers. It raises the requests, which do nothing until a provider binds
/// them; a provider raises the `On…` news.
struct ServiceEvents {
    // The application.
    Event<> OnUpdate;
    Event<int /*sessions*/> OnStartSession;
    Event<int /*level*/> OnLevelEnd;
    Event<int, int> OnTutorialStartStep;
    Event<int, int> OnTutorialFinishStep;
    Event<bool> EnableSound;
    Query<TimeSpan> GetTimeTick;
    Event<> ShowLoading;
    Event<> HideLoading;
    Event<> OpenLiveChat;
    Event<> OnNoInternetConnection;

    // Analytics.
    Event<std::string_view /*name*/, std::span<const TrackingParameter>> TrackEvent;
    Event<std::string_view /*name*/> TrackEventNoParam;
    Event<std::string_view /*name*/, std::string_view /*value*/> SetUserProperty;
    Event<std::string_view /*source*/> OnMediaSourceNonOrganic;

    // The banner. In the news of every kind of ad, the first text is the placement.
    Event<> RequestBanner;
    Event<> ShowBanner;
    Event<> HideBanner;
    Event<> StopShowBanner;
    Event<> OnBannerFailedToLoad;
    Event<std::string_view> OnBannerLoaded;
    Event<std::string_view> OnBannerOpened;
    Event<std::string_view> OnBannerClosed;
    Event<std::string_view> OnBannerLeftApplication;

    // Interstitials.
    Event<> RequestInterstitial;
    Query<bool> IsInterstitialAvailable;
    Query<bool> ShowInterstitial;
    Event<> OnInterstitialFailedToLoad;
    Event<std::string_view> OnInterstitialLoaded;
    Event<std::string_view> OnInterstitialOpened;
    Event<std::string_view> OnInterstitialClosed;
    Event<std::string_view> OnInterstitialLeftApplication;

    // Rewarded videos.
    Event<> RequestRewardedVideo;
    Query<bool> IsRewardVideoAvailable;
    Query<bool> ShowRewardedVideo;
    Event<> OnRewardVideoFailedToLoad;
    Event<std::string_view> OnRewardVideoLoaded;
    Event<std::string_view> OnRewardVideoOpened;
    Event<std::string_view> OnRewardVideoStarted;
    Event<std::string_view> OnRewardVideoClosed;
    Event<std::string_view> OnRewardVideoLeftApplication;
    Event<std::string_view, std::string_view /*type*/, double /*amount*/> OnEarnVideoRewarded;

    // A social network.
    Event<> SocialLogin;
    Query<bool> IsSocialLoggedIn;
    Query<std::string> GetSocialUserID;
    Query<std::string> GetSocialUserName;
    Query<std::string> GetDatabaseUserID;
    Query<std::string> GetParameterValue;
    Event<> FetchFriends;
    Event<std::string_view /*id*/, const std::function<void(const Sprite*)>&> FetchFriendPicture;
    Event<> AppRequest;
    Event<std::span<const std::string>> SendNotificationToFriends;
    Event<std::string_view /*userID*/, std::string_view /*token*/> OnSocialLoginSucceeded;
    Event<std::string_view> OnSocialUserName;
    Event<bool> OnSocialOverlayHidden;
    Event<std::span<AFriend>> OnFriendListSucceeded;
    Event<const SocialRequestResult&> OnInvitationResult;
    Event<std::string_view> OnDatabaseAnonymousLogin;
    Event<std::string_view> OnDatabaseCredentialLogin;

    // The game service's backend.
    Event<std::string_view /*userID*/> OnVGSuccess;
    Event<std::string_view /*message*/> OnVGSError;
    Event<std::string_view /*message*/> OnVGSGetAdsIDError;
};

}  // namespace zorvane
