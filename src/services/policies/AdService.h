#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "services/core/IService.h"

namespace zorvane {

class AdManager;

/// Decides when ads show. None does until the player has spent `minPlayTime` in the app, counted across runs;
/// then the banner stays for good, and an interstitial may show on the way home or before the game-over
/// popup, at most one a minute.
class AdService : public IService {
public:
    static constexpr float DefaultMinPlayTime = 900;

    explicit AdService(float minPlayTime = DefaultMinPlayTime) : minPlayTime_(minPlayTime) {}

    bool Init(const ServiceDef& def, ServiceEvents& serviceE) override;

private:
    void updateToShowBanner();
    void showBanner();
    void showInterstitial(std::string_view placementId);
    void saveTotalPlayTime() const;
    void loadTotalPlayTime();

    float minPlayTime_;
    float totalPlayedTime_ = 0;
    DateTime lastShowInterstialAd_;
    Subscription update_;
    Subscriptions subscriptions_;
};

}  // namespace zorvane
