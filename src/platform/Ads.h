#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "platform/Parameters.h"

namespace zorvane {

enum class AdFormat { Banner, Interstitial, Rewarded };

template <>
inline constexpr EnumName<AdFormat> EnumNames<AdFormat>[] = {
    {AdFormat::Banner, "banner"},
    {AdFormat::Interstitial, "interstitial"},
    {AdFormat::Rewarded, "rewarded"},
};

struct AdRequest {
    std::vector<std::string> TestDevices;
    TextParameters Targeting;
};

/// What an ad has earned.
struct AdValue {
    std::int64_t Micros = 0;
    std::string CurrencyCode;
    int Precision = 0;
};

struct AdReward {
    std::string Type;
    double Amount = 0;
};

struct AdEvent {
    enum class Kind { Loaded, FailedToLoad, Opening, FailedToShow, LeavingApplication, Paid, Earned, Closed };

    Kind What = Kind::Loaded;
    AdValue Value;    ///< With `Paid`.
    AdReward Reward;  ///< With `Earned`.
};

/// One ad. Deleting it takes it off the screen.
class Ad {
public:
    virtual ~Ad() = default;

    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    /// The network that supplied the loaded ad, when that is known.
    virtual std::optional<std::string> MediationAdapterClassName() const = 0;
};

/// An ad that sits at the bottom of the screen from the moment it has loaded, unless it is hidden or moved.
class BannerView : public Ad {
public:
    virtual void Hide() = 0;
    /// In dp from the top-left corner.
    virtual void SetPosition(Int2 position) = 0;
    virtual float HeightInPixels() const = 0;
};

/// The ad service. Sizes are in dp, and callbacks may come from any thread.
class Ads {
public:
    using Handler = std::function<void(AdEvent)>;

    virtual ~Ads() = default;

    virtual void Initialize(bool pauseAppInBackground, std::function<void()> done) = 0;
    /// The volume runs from 0 to 1.
    virtual void SetSound(bool muted, float volume) = 0;

    /// Pixels to a dp.
    virtual float DeviceScale() const = 0;
    /// The banner that the service likes best at that width.
    virtual Int2 AdaptiveBannerSize(int width) const = 0;

    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unit, Int2 size, Handler handler) = 0;
    virtual std::unique_ptr<Ad> CreateFullscreen(AdFormat format, const std::string& unit,
                                                 Handler handler) = 0;
};

}  // namespace zorvane
