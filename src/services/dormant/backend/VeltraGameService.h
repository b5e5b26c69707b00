#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "platform/Relay.h"
#include "services/core/IService.h"

namespace zorvane {
struct AdvertisingId;
struct HttpResponse;
}  // namespace zorvane

namespace zorvane::Services {

class VGSWorker;

/// The service layer's own way to create the player on the user backend: once, at the end of a match, and
/// again when the advertising id or the social account changes.
class VeltraGameService : public IService {
public:
    static constexpr std::string_view EventCreateUser = "VGS_Create_User";
    static constexpr std::string_view EventError = "VGS_Error";
    static constexpr std::string_view EventGetAdvertisingIDError = "VGS_Get_Advertising_ID_Error";
    static constexpr std::string_view ParamVeltraID = "Veltra_ID";
    static constexpr std::string_view ParamErrorMessage = "Error_Message";
    static constexpr std::string_view KeyInitialCreated = "INITIAL_CREATED";
    static constexpr std::string_view KeySavedSocialUID = "VGS_SAVED_SOCIAL_UID";
    static constexpr std::string_view KeySavedIDFA = "VGS_SAVED_IDFA";
    /// What the system gives in place of the id of a player who keeps it to themselves.
    static constexpr std::string_view ZeroIDFA = "00000000-0000-0000-0000-000000000000";

    ~VeltraGameService() override;

    bool Init(const ServiceDef& def, ServiceEvents& serviceE) override;
    void Dispose() {}

    bool NeedUpdateIDFA_IDFV() const;
    bool NeedUpdateSocialUID() const;

    void TrackVGSSuccess(std::string_view id) const;
    void TrackVGSError(std::string_view message) const;
    void TrackVGSGetAdvertisingIDError(std::string_view message) const;

private:
    void onAdvertisingId(const AdvertisingId& answer);
    void OnLevelEnd(int level);
    void onSocialLogin(std::string_view userID);
    void spawnWorkerAndDownload();
    std::string requestBody() const;
    void onSuccess(const HttpResponse& exchange);
    void OnFailure(const HttpResponse& exchange);
    void ReclaimResource();

    const ServiceDef* def_ = nullptr;
    ServiceEvents* serviceE_ = nullptr;
    Handle<VGSWorker> vgsWorkerComponent_;
    bool initialCreated_ = false;
    bool hookedToLevelEnd_ = false;
    std::string urlRegisterAPI_;
    std::string currentSocialUID_;
    std::string savedSocialUID_;
    std::string currentIDFA_;
    std::string savedIDFA_;
    Subscription levelEnd_;
    Subscription socialLogin_;
    std::unique_ptr<Relay> relay_;
};

}  // namespace zorvane::Services
