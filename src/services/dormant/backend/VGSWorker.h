#pragma once

#include <functional>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "platform/Http.h"

namespace zorvane::Services {

/// Posts one request at a time to the user backend, and hands on the answer.
class VGSWorker : public Component {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    using Component::Component;

    bool IsCreatingUser() const { return isCreatingUser_; }

    /// Does nothing while a request is under way. Offline, nothing is sent and neither callback runs.
    void CreateVGSUserAsync(std::string url, std::string postData, HttpHeaders headers, Callback onSuccess,
                            Callback onFailure);

private:
    Routine CreateVGSUser(HttpRequest request, Callback onSuccess, Callback onFailure);

    bool isCreatingUser_ = false;
};

}  // namespace zorvane::Services
