#pragma once

#include "platform/headless/Outbox.h"
#include "platform/local/LocalLeaderboards.h"

namespace zorvane {

/// The local leaderboard, with every request noted in the outbox.
class HeadlessLeaderboards final : public LocalLeaderboards {
public:
    HeadlessLeaderboards(Files& files, const Clock& clock, Outbox& outbox)
        : LocalLeaderboards(files, clock), outbox_(outbox) {}

    /// While set, the player counts as signed out and cannot sign in.
    bool Refuses = false;

    void SignIn(Done done) override {
        outbox_.Add(OutboxKind::Leaderboard, "sign_in");
        Refuses ? done(false) : LocalLeaderboards::SignIn(std::move(done));
    }

    bool IsSignedIn() const override { return !Refuses && LocalLeaderboards::IsSignedIn(); }

    void ReportScore(std::string_view board, std::int64_t score, Done done) override {
        outbox_.Add(OutboxKind::Leaderboard, "report", {{"id", std::string(board)}, {"score", score}});
        LocalLeaderboards::ReportScore(board, score, std::move(done));
    }

    void ShowScreen(std::string_view board) override {
        outbox_.Add(OutboxKind::Leaderboard, "show", {{"id", std::string(board)}});
        LocalLeaderboards::ShowScreen(board);
    }

private:
    Outbox& outbox_;
};

}  // namespace zorvane
