/*
 * Runs a user-creation POST as a routine that checks for the answer once a frame, then calls one
 * of two callbacks.
 */
#include "services/dormant/backend/VGSWorker.h"

#include "engine/scene/SceneObject.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "shell/Global.h"

namespace zorvane::Services {

void VGSWorker::CreateVGSUserAsync(std::string url, std::string postData, HttpHeaders headers,
                                   Callback onSuccess, Callback onFailure) {
    if (isCreatingUser_) return;
    Object().StartRoutine(CreateVGSUser({std::move(url), std::move(headers), std::move(postData)},
                                        std::move(onSuccess), std::move(onFailure)));
}

Routine VGSWorker::CreateVGSUser(HttpRequest request, Callback onSuccess, Callback onFailure) {
    Platform& host = *Global::Instance->Host;
    if (!host.device.IsOnline()) co_return co_await NextFrame();

    isCreatingUser_ = true;
    HttpExchange exchange = host.http.Start(std::move(request));
    while (!*exchange) co_await NextFrame();
    // An error status fails as surely as a broken connection: neither created anyone.
    const HttpResponse& response = **exchange;
    // The response lies inside the exchange, so the exchange is reset only after the callback. The
    // busy flag is still set meanwhile, so a new request made from within the callback is turned
    // away.
    response.Failed() ? onFailure(response) : onSuccess(response);
    exchange.reset();
    isCreatingUser_ = false;
    co_await NextFrame();
}

}  // namespace zorvane::Services
