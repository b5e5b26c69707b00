/*
 * Moves the player up through the difficulties by past scores. The end of a level adds to counters
 * kept in the preferences; before the next level starts, these are compared with the baselines
 * from the last promotion, and the difficulty rises by one step at most. The choice of level data
 * in GetLevel is separate and uses only its arguments.
 */
#include "shell/match/LevelSelector.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/Preferences.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/PrefabReference.h"

namespace zorvane {
namespace {

constexpr std::string_view KeyDifficulty = "KEY_LAST_GAME_DIFFICULT";
/// How many great games, and how many good ones, had been played at the last promotion.
constexpr std::string_view KeyGreatBaseline = "KEY_NEXT_LEVEL_EXTRAS";
constexpr std::string_view KeyGoodBaseline = "KEY_NEXT_LEVEL_EXTRAS_2";

/// A difficulty is left behind after three good games or one great one.
struct Promotion {
    // Both thresholds must be multiples of 1000 up to 5000, as onLevelEnd keeps no other counters.
    int goodPoints;
    int greatPoints;
};

// Indexed by the current difficulty, with one row for each below Normal.
constexpr Promotion promotions[] = {{1000, 3000}, {2000, 4000}, {3000, 5000}};
constexpr int GoodGamesNeeded = 3;

}  // namespace

LevelSelector::LevelSelector() {
    // Brings a stored number that is out of range back to a known difficulty: 7 becomes Normal, -1
    // becomes Newbie.
    playStats_.GameDifficult =
        GameDifficult{std::clamp(prefs_.GetInt(KeyDifficulty), 0, ValueOf(GameDifficult::Normal))};
    GameEvents& gameE = *Global::Instance->GameE;
    subscriptions_.Add(gameE.OnLevelEnd, this, &LevelSelector::onLevelEnd);
    subscriptions_.Add(gameE.OnPreLevelStart, this, &LevelSelector::onPreLevelStart);
}

std::string LevelSelector::CountKey(int points) {
    return fmt::format("KEY_OVER{}_POINT_COUNT", points);
}

int LevelSelector::GamesOver(int points) {
    return Global::Instance->Prefs->GetInt(CountKey(points));
}

void LevelSelector::onLevelEnd() {
    // One game counts at every threshold it reaches: 3200 points raise the counters for 1000, 2000
    // and 3000.
    for (int points = 1000; points <= 5000; points += 1000) {
        prefs_.SetInt(CountKey(points), SaturatingAdd(GamesOver(points), playStats_.Score >= points ? 1 : 0));
    }
}

void LevelSelector::onPreLevelStart() {
    const int step = ValueOf(playStats_.GameDifficult);
    if (playStats_.GameDifficult < GameDifficult::Normal) {
        const std::int64_t goodBaseline = step == 0 ? 0 : prefs_.GetInt(KeyGoodBaseline);
        // From ShapeLearner with baselines of 5 good and 1 great, the eighth game over 2000
        // promotes, and so does the second over 4000.
        if (GamesOver(promotions[step].goodPoints) - goodBaseline >= GoodGamesNeeded ||
            GamesOver(promotions[step].greatPoints) > prefs_.GetInt(KeyGreatBaseline)) {
            playStats_.GameDifficult = GameDifficult{step + 1};
            const bool isLast = playStats_.GameDifficult == GameDifficult::Normal;
            // The counters never start again, so games that already meet the next step's
            // thresholds are written off here.
            prefs_.SetInt(KeyGreatBaseline, isLast ? 0 : GamesOver(promotions[step + 1].greatPoints));
            prefs_.SetInt(KeyGoodBaseline, isLast ? 0 : GamesOver(promotions[step + 1].goodPoints));
            Global::Instance->GameE->OnIncreaseDifficult.Raise(playStats_.GameDifficult);
        }
    }
    prefs_.SetInt(KeyDifficulty, ValueOf(playStats_.GameDifficult));
}

LevelData& LevelSelector::GetLevel(GameMode mode, GameDifficult difficult, GameOption option) {
    const PrefabReference& levels = *Global::Instance->PrefabRef;
    const bool isNewbie = difficult == GameDifficult::Newbie;
    // MoveThrough outranks the mode. Where there are just two levels, every difficulty above
    // Newbie shares the normal one.
    if (HasAny(option, GameOption::MoveThrough))
        return *(isNewbie ? levels.LevelMoveThroughNewbie : levels.LevelMoveThroughNormal);
    if (mode == GameMode::Gum) return *(isNewbie ? levels.LevelGumNewbie : levels.LevelGumNormal);
    // Must keep the order of GameDifficult, whose value is the index.
    LevelData* const classic[] = {levels.LevelClassicNewbie, levels.LevelClassicShapeLearner,
                                  levels.LevelClassicMoreBlocks, levels.LevelClassicNormal};
    return *classic[ValueOf(difficult)];
}

}  // namespace zorvane
