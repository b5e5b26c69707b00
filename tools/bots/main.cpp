// Plays seeded matches with a bot and prints their scores, for tuning the levels.
//
//   zorvane-bots --bot greedy --mode Classic --difficulty Newbie --matches 50 --seed 1
//
// The greedy bot tries every slide of a settled piece and the plain drop, and takes the most points, then
// the lowest stack. The random bot takes any of those moves. All matches are played one after the other in
// one game, as a player would, and at the end it names every pool that grew after the first match.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <random>

#include "board/BoardManager.h"
#include "board/pieces/Piece.h"
#include "bots/BoardModel.h"
#include "driver/Harness.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "platform/Preferences.h"
#include "screens/stack/UIManager.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/match/LevelSelector.h"
#include "shell/match/MatchSetup.h"
#include "shell/pools/APool.h"
#include "support/TempDir.h"
#include "view/Factory.h"

namespace zorvane {
namespace {

struct Move {
    int Piece = -1;  ///< -1 is the plain drop.
    int Distance = 0;
};

struct Settings {
    std::string Bot = "greedy";
    std::string Mode = "Classic";
    std::string Difficulty = "Newbie";
    int Matches = 20;
    unsigned Seed = 1;
    int MaxTurns = 2000;
};

std::vector<Move> movesOn(const BoardModel& model) {
    std::vector<Move> moves{{}};
    for (int piece = 0; piece < model.PieceCount(); ++piece) {
        if (!model.IsMovable(piece)) continue;
        for (const int distance : model.Slides(piece)) moves.push_back({piece, distance});
    }
    return moves;
}

Move greedy(const BoardModel& model, const std::vector<Move>& moves) {
    const auto rank = [&](const Move& move) {
        const BoardModel::Outcome outcome = model.Try(move.Piece, move.Piece < 0 ? 0 : move.Distance);
        return std::pair(-outcome.Rows, outcome.Height);
    };
    return *std::ranges::min_element(moves, {}, rank);
}

std::map<std::string, int> poolSizes() {
    std::map<std::string, int> sizes;
    for (const PoolBase* pool : Global::Instance->Factory->AllPools()) sizes[pool->Name()] = pool->Size();
    return sizes;
}

class Bots {
public:
    explicit Bots(const Settings& settings) : settings_(settings), chance_(settings.Seed) {
        Harness::Options options{.Prefs = {{"KEY_PRIVACY_POLICY", 1}, {"KEY_COMPLETED_TUTORIAL", 2047}}};
        options.Platform.DataDir = folder_.Path();
        options.Game.Seed = settings.Seed;
        game_ = std::make_unique<Harness>(options);
    }

    struct Result {
        int Score;
        int Turns;
    };

    Result PlayMatch() {
        Global& global = *Global::Instance;
        SinglePlayStatistics& stats = *global.PlayStats;
        // The last match's lose animation and game-over popup come first.
        if (!stats.IsPlaying) game_->Wait(3);
        closePopups();
        // Every match at the difficulty asked for: no promotion for the good games before it.
        for (int points = 1000; points <= 5000; points += 1000)
            global.Prefs->SetInt(LevelSelector::CountKey(points), 0);
        global.GameE->RequestNewLevel.Raise(*EnumNamed<GameMode>(settings_.Mode),
                                            *EnumNamed<GameDifficult>(settings_.Difficulty),
                                            stats.GameOption);
        settle();

        int turns = 0;
        for (; stats.IsPlaying && turns < settings_.MaxTurns; ++turns) {
            const BoardModel model(*global.BoardMgr);
            const std::vector<Move> moves = movesOn(model);
            const Move move = settings_.Bot == "greedy" ? greedy(model, moves) : pick(moves);
            if (move.Piece < 0) {
                global.GameE->RequestDropPieces.Raise();
            } else {
                game_->Slide(global.BoardMgr->Pieces()[move.Piece]->CellOf(0), move.Distance);
            }
            if (!settle()) {
                Log::Error("Seed {}: turn {} never settled", settings_.Seed, turns);
                break;
            }
        }
        return {stats.Score, turns};
    }

private:
    Move pick(const std::vector<Move>& moves) {
        return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(chance_)];
    }

    /// Lets the turn end, and puts away whatever popup came up meanwhile.
    bool settle() {
        if (!game_->Settle()) return false;
        closePopups();
        return true;
    }

    static void closePopups() {
        UIManager& screens = *Global::Instance->UIMgr;
        while (screens.ActiveScenes().size() > 1) screens.CloseScene(screens.ActiveScenes().back()->Type);
    }

    Settings settings_;
    std::mt19937 chance_;
    TempDir folder_;
    std::unique_ptr<Harness> game_;
};

}  // namespace
}  // namespace zorvane

int main(int argc, char** argv) {
    using namespace zorvane;
    Settings settings;
    CLI::App command("Plays seeded matches with a bot and prints their scores.", "zorvane-bots");
    command.add_option("--bot", settings.Bot)->check(CLI::IsMember({"greedy", "random"}));
    command.add_option("--mode", settings.Mode)->check(CLI::IsMember({"Classic", "Gum"}));
    command.add_option("--difficulty", settings.Difficulty)
        ->check(CLI::IsMember({"Newbie", "ShapeLearner", "MoreBlocks", "Normal"}));
    command.add_option("--matches", settings.Matches)->check(CLI::PositiveNumber);
    command.add_option("--seed", settings.Seed);
    command.add_option("--max-turns", settings.MaxTurns)->check(CLI::PositiveNumber);
    CLI11_PARSE(command, argc, argv);

    // Only the bots' own lines, and errors.
    const Log::Redirect quiet([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) fmt::print(stderr, "{}\n", line);
    });

    Bots bots(settings);
    std::vector<int> scores;
    std::map<std::string, int> poolsAfterFirst;
    for (int match = 0; match < settings.Matches; ++match) {
        const Bots::Result result = bots.PlayMatch();
        if (match == 0) poolsAfterFirst = poolSizes();
        fmt::print("match {}: {} points in {} turns\n", match, result.Score, result.Turns);
        std::fflush(stdout);
        scores.push_back(result.Score);
    }

    for (const auto& [name, size] : poolSizes()) {
        if (size > poolsAfterFirst[name])
            fmt::print("pool {} grew from {} to {}\n", name, poolsAfterFirst[name], size);
    }
    std::ranges::sort(scores);
    const auto past = [&](int points) {
        return std::ranges::count_if(scores, [=](int s) { return s > points; });
    };
    fmt::print("{} {} {}: median {}, lowest {}, highest {}, past 4000: {} of {}\n", settings.Bot,
               settings.Mode, settings.Difficulty, scores[scores.size() / 2], scores.front(), scores.back(),
               past(4000), scores.size());
    return 0;
}
