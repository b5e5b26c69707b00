#pragma once

#include "ops/analytics/UserAcquisitionAgent.h"

namespace zorvane {

class SecondAttribution;

/// Starts the second attribution service and, while tracking is enabled, sends it every event by name.
class SecondAttributionAgent final : public UserAcquisitionAgent {
public:
    SecondAttributionAgent(SecondAttribution& attribution, std::string androidPackageName, std::string devKey,
                           bool trackEnabled, int durationSessionTimeout);

    void LogEventWithParameters(std::string_view eventName, const Parameters& parameters) override;

private:
    SecondAttribution& attribution_;
    bool trackEnabled_;
};

}  // namespace zorvane
