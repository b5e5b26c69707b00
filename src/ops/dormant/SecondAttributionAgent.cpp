/*
 * Passes events on to the second attribution service, which is started on construction.
 */
#include "ops/dormant/SecondAttributionAgent.h"

#include "platform/Attribution.h"

namespace zorvane {

SecondAttributionAgent::SecondAttributionAgent(SecondAttribution& attribution, std::string androidPackageName,
                                               std::string devKey, bool trackEnabled,
                                               int durationSessionTimeout)
    : attribution_(attribution), trackEnabled_(trackEnabled) {
    // Runs even with tracking disabled, as the flag is read only when an event is sent. The
    // settings are filled by position, so the key comes before the package name.
    attribution_.Start({std::move(devKey), std::move(androidPackageName), durationSessionTimeout});
}

void SecondAttributionAgent::LogEventWithParameters(std::string_view eventName,
                                                    const Parameters& parameters) {
    if (trackEnabled_) attribution_.SendEvent(eventName, TextsOf(parameters));
}

}  // namespace zorvane
