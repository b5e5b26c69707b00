#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Leaderboards.h"

namespace zorvane {

class Clock;
class Files;

/// The best scores made on this machine, kept in the data folder. Signing in always succeeds.
class LocalLeaderboards : public Leaderboards {
public:
    LocalLeaderboards(Files& files, const Clock& clock) : files_(files), clock_(clock) {}

    /// Reads the stored scores.
    void Activate() override;
    void SignIn(Done done) override;
    bool IsSignedIn() const override { return signedIn_; }
    void ReportScore(std::string_view board, std::int64_t score, Done done) override;
    void ShowScreen(std::string_view board) override;

private:
    void enter(std::string_view board, LeaderboardEntry entry);
    bool store() const;

    Files& files_;
    const Clock& clock_;
    std::map<std::string, std::vector<LeaderboardEntry>> boards_;
    bool active_ = false;
    bool signedIn_ = false;
};

}  // namespace zorvane
