#pragma once

#include "screens/stack/SceneBase.h"
#include "shell/match/MatchSetup.h"

namespace zorvane {

/// Starts a new match in the mode of the player's choice.
class LevelSelectPopup : public SceneBase {
public:
    using SceneBase::SceneBase;

    void OnModePress(GameMode mode);
};

/// Asks for a new match in that mode, with the present difficulty and options.
void RequestMatch(GameMode mode);

}  // namespace zorvane
