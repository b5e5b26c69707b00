#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace zorvane {

struct LeaderboardEntry {
    std::int64_t Score = 0;
    DateTime Time;
};

/// The game services that sign the player in and rank the scores. Answers come on the main thread.
class Leaderboards {
public:
    using Done = std::function<void(bool succeeded)>;
    static constexpr int MaxScoresShown = 8;

    virtual ~Leaderboards() = default;

    virtual void Activate() = 0;
    virtual void SignIn(Done done) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void ReportScore(std::string_view board, std::int64_t score, Done done) = 0;
    virtual void ShowScreen(std::string_view board) = 0;

    /// How a provider that has no screen of its own shows one: the game draws these, which come best first.
    Event<std::span<const LeaderboardEntry>> OnShowScores;
};

}  // namespace zorvane
