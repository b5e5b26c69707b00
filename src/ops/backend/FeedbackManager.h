#pragma once

#include <string_view>

#include "ops/IMainAppService.h"

namespace zorvane {

/// Posts what the player has written. The latest feedback stays in the preferences until the server has
/// answered it, and is sent again at every start until then.
///
/// Without an address nothing is sent or stored, and a feedback kept by an earlier run waits for one.
class FeedbackManager {
public:
    FeedbackManager(std::string endPoint, IMainAppService& service);

    bool CanSend() const { return !feedbackEndPoint_.empty(); }
    void PostFeedback(std::string_view email, std::string_view message, int rating, std::string_view version);

private:
    Routine sendFeedback(std::string json);
    std::string pendingFeedback() const;
    void savePendingFeedback(std::string_view json);

    std::string feedbackEndPoint_;
    IMainAppService& service_;
    Platform& host_ = service_.Host();
};

}  // namespace zorvane
