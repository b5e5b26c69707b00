#pragma once

#include "engine/scene/Component.h"

namespace zorvane {

/// Signs the player in, and reports every new high score.
class Leaderboard : public Component {
public:
    using Component::Component;

private:
    void OnFirstFrame() override;
};

/// For a button that opens the leaderboard.
class LeaderboardBtnHelper : public Component {
public:
    using Component::Component;

    void OpenLeaderboard() const;
};

}  // namespace zorvane
