#pragma once

#include "engine/base/Math.h"
#include "platform/Preferences.h"
#include "shell/Global.h"

namespace zorvane {

/// Counts how often the game has been started.
class PlayDataManager {
public:
    void Init() {
        Preferences& prefs = *Global::Instance->Prefs;
        sessionCount_ = SaturatingAdd(prefs.GetInt("sessionCount"), 1);
        prefs.SetInt("sessionCount", sessionCount_);
    }

    int SessionCount() const { return sessionCount_; }

private:
    int sessionCount_ = 0;
};

}  // namespace zorvane
