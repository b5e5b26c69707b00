#pragma once

#include <string>

#include "engine/base/Event.h"
#include "shell/Global.h"
#include "shell/match/MatchSetup.h"

namespace zorvane {

struct LevelData;

/// Counts the player's good games, steps the difficulty up as they mount, and picks the level for it.
class LevelSelector {
public:
    LevelSelector();

    static LevelData& GetLevel(GameMode mode, GameDifficult difficult, GameOption option);
    /// The preference that counts the finished games of at least `points`, a multiple of 1000 up to 5000.
    static std::string CountKey(int points);
    static int GamesOver(int points);

private:
    void onLevelEnd();
    void onPreLevelStart();

    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
    Preferences& prefs_ = *Global::Instance->Prefs;
    Subscriptions subscriptions_;
};

}  // namespace zorvane
