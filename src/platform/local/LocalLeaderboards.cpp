/*
 * Holds a short list of the best scores for each board in memory and mirrors it in a text file.
 * Activation feeds the stored lines through the same insertion routine as new scores, so sorting,
 * uniqueness and length hold whatever the file contains. A score is accepted only after sign-in,
 * and each accepted report rewrites the whole file.
 */
#include "platform/local/LocalLeaderboards.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <utility>

#include "engine/base/Log.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace zorvane {
namespace {

/// A line for each score: the board's name in quotes, the score, and its time in ticks.
constexpr std::string_view fileName = "leaderboard.txt";

}  // namespace

void LocalLeaderboards::Activate() {
    // SignIn calls this too, so the flag lets the file be read once, whichever comes first.
    if (std::exchange(active_, true)) return;
    std::istringstream file(files_.Read(fileName).value_or(""));
    for (std::string line; std::getline(file, line);) {
        std::string board;
        std::int64_t score = 0, ticks = 0;
        if (std::istringstream(line) >> std::quoted(board) >> score >> ticks && IsCalendarTicks(ticks)) {
            enter(board, {score, FromTicks(ticks)});
        } else {
            Log::Warning("Skipped a damaged line of {}", fileName);
        }
    }
}

void LocalLeaderboards::SignIn(Done done) {
    Activate();
    signedIn_ = true;
    done(true);
}

void LocalLeaderboards::ReportScore(std::string_view board, std::int64_t score, Done done) {
    if (signedIn_) enter(board, {score, clock_.Now()});
    // While signed out nothing is written, and the caller is told false.
    done(signedIn_ && store());
}

void LocalLeaderboards::ShowScreen(std::string_view board) {
    OnShowScores.Raise(boards_[std::string(board)]);
}

void LocalLeaderboards::enter(std::string_view board, LeaderboardEntry entry) {
    auto& entries = boards_[std::string(board)];
    // The list runs from high to low, so this finds the first score not above the new one: in 90,
    // 70, 50 a 60 goes before 50, while a second 70 meets the first and is dropped.
    const auto place =
        std::ranges::lower_bound(entries, entry.Score, std::greater(), &LeaderboardEntry::Score);
    if (entry.Score <= 0 || (place != entries.end() && place->Score == entry.Score)) return;
    entries.insert(place, entry);
    // Entries arrive one at a time, so removing one is enough to restore the limit.
    if (std::ssize(entries) > MaxScoresShown) entries.pop_back();
}

bool LocalLeaderboards::store() const {
    std::ostringstream file;
    for (const auto& [board, entries] : boards_) {
        for (const LeaderboardEntry& entry : entries) {
            file << std::quoted(board) << ' ' << entry.Score << ' ' << ToTicks(entry.Time) << '\n';
        }
    }
    return files_.Write(fileName, file.str());
}

}  // namespace zorvane
