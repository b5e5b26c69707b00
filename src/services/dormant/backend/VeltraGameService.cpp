/*
 * Registers the player with the user backend and remembers what was registered. Init loads the
 * saved ids and asks the device for its advertising id; the answer decides whether to wait for a
 * level end, and starts listening for social logins. Either event can start a request through a
 * worker made on demand. A success stores the new ids and drops the worker, while a failure leaves
 * the level-end subscription in place, so the next level end tries again.
 */
#include "services/dormant/backend/VeltraGameService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "ops/backend/BasicAuthorization.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "services/core/ServiceDef.h"
#include "services/core/ServiceEvents.h"
#include "services/dormant/backend/VGSWorker.h"
#include "services/helpers/JsonObjectExtensions.h"
#include "shell/Game.h"
#include "shell/Global.h"

namespace zorvane::Services {
namespace {

using Json = nlohmann::ordered_json;
using JsonObjectExtensions::parseJsonKey;
using JsonObjectExtensions::parseJsonString;

Preferences& prefs() {
    return *Global::Instance->Prefs;
}

Json decode(std::string_view text) {
    // Text that is not valid JSON comes back as null instead of throwing, so callers need only
    // test for an object.
    Json decoded = Json::parse(text, nullptr, /*allow_exceptions*/ false);
    return decoded.is_discarded() ? Json() : decoded;
}

/// The id that the backend gave, under "veltra_id" of its result, if it gave one.
std::string veltraIdOf(const Json& answer) {
    if (!answer.is_object()) return "";
    const Json& result = parseJsonKey(answer, "result");
    return result.is_object() ? parseJsonString(result, "veltra_id") : "";
}

}  // namespace

VeltraGameService::~VeltraGameService() {
    ReclaimResource();
}

bool VeltraGameService::Init(const ServiceDef& def, ServiceEvents& serviceE) {
    if (!def.UseVeltraGameService) return false;
    def_ = &def;
    serviceE_ = &serviceE;
    const std::string& root = def.VGSAPIUrl;
    // A root with or without its final slash gives the same address.
    urlRegisterAPI_ = root + (root.ends_with('/') ? "" : "/") + "api/v1/users";
    // A missing or different value counts as not yet created, which makes the first level end
    // register the player.
    initialCreated_ = prefs().GetInt(KeyInitialCreated) == 1;
    savedSocialUID_ = prefs().GetString(KeySavedSocialUID);
    savedIDFA_ = prefs().GetString(KeySavedIDFA);

    Platform& host = *Global::Instance->Host;
    relay_ = std::make_unique<Relay>(host.mainQueue);
    host.device.RequestAdvertisingId(
        relay_->To([this](const AdvertisingId& answer) { onAdvertisingId(answer); }));
    return true;
}

void VeltraGameService::onAdvertisingId(const AdvertisingId& answer) {
    // An error ends the setup here: neither the level end nor the social login is subscribed to,
    // so no request follows from this answer.
    if (!answer.Error.empty()) return serviceE_->OnVGSGetAdsIDError.Raise(answer.Error);

    currentIDFA_ = answer.TrackingEnabled ? answer.Id : std::string(ZeroIDFA);
    // A player who hides the id now is still the one we registered under it.
    if (currentIDFA_.find("00000000") != std::string::npos && !savedIDFA_.empty()) currentIDFA_ = savedIDFA_;
    // The current id must be settled before this test. With tracking off and a saved id "A", the
    // current id becomes the zero id and then "A" again, so a player already created needs no
    // update. With nothing saved, the zero id stays and differs from the empty saved one, so an
    // update is due.
    if (NeedUpdateIDFA_IDFV()) {
        levelEnd_ = serviceE_->OnLevelEnd.Subscribe(this, &VeltraGameService::OnLevelEnd);
        hookedToLevelEnd_ = true;
    }
    socialLogin_ = serviceE_->OnSocialLoginSucceeded.Subscribe(
        [this](std::string_view userID, std::string_view /*token*/) { onSocialLogin(userID); });
}

bool VeltraGameService::NeedUpdateIDFA_IDFV() const {
    return !initialCreated_ || currentIDFA_ != savedIDFA_;
}

bool VeltraGameService::NeedUpdateSocialUID() const {
    // No login yet means an empty id, which never counts as a change, even if an id was saved in
    // an earlier run.
    return !currentSocialUID_.empty() && currentSocialUID_ != savedSocialUID_;
}

void VeltraGameService::OnLevelEnd(int /*level*/) {
    // Checked again at each level end, because a request started by a social login may have
    // registered the same advertising id since.
    if (NeedUpdateIDFA_IDFV()) spawnWorkerAndDownload();
}

void VeltraGameService::onSocialLogin(std::string_view userID) {
    currentSocialUID_ = userID;
    if (NeedUpdateSocialUID()) spawnWorkerAndDownload();
}

void VeltraGameService::spawnWorkerAndDownload() {
    if (!vgsWorkerComponent_) {
        // Kept after a failure and used again for the next attempt; ReclaimResource clears the
        // handle, so a later change makes a new one.
        vgsWorkerComponent_ = Game::Instance->GetScene().Root().AddChild("VGSWorker").Add<VGSWorker>();
    }
    if (vgsWorkerComponent_->IsCreatingUser()) return;
    const BasicAuthorization authorization(def_->VGSUsername, def_->VGSPassword);
    vgsWorkerComponent_->CreateVGSUserAsync(
        urlRegisterAPI_, requestBody(),
        {{"Content-Type", "application/json"}, {"AUTHORIZATION", authorization.HeaderValue()}},
        [this](const HttpResponse& exchange) { onSuccess(exchange); },
        [this](const HttpResponse& exchange) { OnFailure(exchange); });
}

std::string VeltraGameService::requestBody() const {
    constexpr int android = 2;
    // Asked for only when someone is there to answer; otherwise the field goes out empty.
    const std::string socialId =
        serviceE_->GetSocialUserID.HasSubscribers() ? serviceE_->GetSocialUserID.Ask() : "";
    const Json body{
        {"m_platform", android}, {"ios_idfa", ""},
        {"ios_idfv", ""},        {"android_advertising_id", currentIDFA_},
        {"email", ""},           {"fb_id", socialId},
        {"phone_number", ""},    {"project_id", def_->VGSProjectID},
    };
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void VeltraGameService::onSuccess(const HttpResponse& exchange) {
    const Json answer = decode(exchange.Body);
    const std::string id = veltraIdOf(answer);
    // An answer without an id created no one, and is no reason to stop asking.
    if (id.empty()) return OnFailure(exchange);

    serviceE_->OnVGSuccess.Raise(id);
    initialCreated_ = true;
    // The members serve the comparisons for the rest of this run and the preferences serve the
    // next Init, so both must change together. Updating only the members would register the player
    // again after a restart.
    savedSocialUID_ = currentSocialUID_;
    savedIDFA_ = currentIDFA_;
    prefs().SetInt(KeyInitialCreated, 1);
    prefs().SetString(KeySavedSocialUID, savedSocialUID_);
    prefs().SetString(KeySavedIDFA, savedIDFA_);
    ReclaimResource();
}

void VeltraGameService::OnFailure(const HttpResponse& exchange) {
    const Json answer = decode(exchange.Body);
    const Json& error = answer.is_object() ? parseJsonKey(answer, "err") : answer;
    // Without an "err" object there is nothing to report, and no event is raised.
    if (!error.is_object()) return;
    const Json& code = parseJsonKey(error, "err_code");
    // A code "E1" with the message "bad" gives "error_code:E1-message:bad". A code that is not a
    // string is left empty.
    serviceE_->OnVGSError.Raise(fmt::format("error_code:{}-message:{}",
                                            code.is_string() ? code.get<std::string>() : "",
                                            parseJsonString(error, "message")));
}

void VeltraGameService::ReclaimResource() {
    if (vgsWorkerComponent_) vgsWorkerComponent_->Object().Destroy();
    vgsWorkerComponent_ = {};
    // The social login subscription stays, so a later change of account can still start a request.
    if (std::exchange(hookedToLevelEnd_, false)) levelEnd_ = {};
}

void VeltraGameService::TrackVGSSuccess(std::string_view id) const {
    const TrackingParameter params[] = {{std::string(ParamVeltraID), std::string(id)}};
    serviceE_->TrackEvent.Raise(EventCreateUser, params);
}

void VeltraGameService::TrackVGSError(std::string_view message) const {
    const TrackingParameter params[] = {{std::string(ParamErrorMessage), std::string(message)}};
    serviceE_->TrackEvent.Raise(EventError, params);
}

void VeltraGameService::TrackVGSGetAdvertisingIDError(std::string_view message) const {
    const TrackingParameter params[] = {{std::string(ParamErrorMessage), std::string(message)}};
    serviceE_->TrackEvent.Raise(EventGetAdvertisingIDError, params);
}

}  // namespace zorvane::Services
