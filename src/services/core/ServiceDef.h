#pragma once

#include <string>

namespace zorvane {

/// Which services are on, and what they need to know of the world outside.
struct ServiceDef {
    bool UseLocalNotification = true;
    /// Both game modes report to this one.
    std::string LeaderboardID;

    bool UseVeltraGameService = false;
    std::string VGSAPIUrl;
    std::string VGSProjectID;
    std::string VGSUsername;
    std::string VGSPassword;

    std::string AppID_IOS;
    bool UseCPC = false;
};

}  // namespace zorvane
