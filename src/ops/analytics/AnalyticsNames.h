#pragma once

#include <string_view>

namespace zorvane {

namespace GameSettings {

inline constexpr std::string_view UserProperty_Mediasource = "Mediasource";

}  // namespace GameSettings

namespace PlayerPrefKey {

inline constexpr std::string_view LoyalUsers = "LoyalUsers";
inline constexpr std::string_view NumberOpenGame = "NumberOpenGame";
inline constexpr std::string_view OldUserFinishGame = "OldUserFinishGame";
inline constexpr std::string_view NumGameFinish = "NumGameFinish";

}  // namespace PlayerPrefKey

/// The milestones that the analytics manager sends and the attribution agent has tokens for.
namespace Milestone {

inline constexpr std::string_view EVENT_FINISH_3RD_GAME = "finish_3rd_game";
inline constexpr std::string_view EVENT_FINISH_5TH_GAME = "finish_5th_games";
inline constexpr std::string_view EVENT_FINISH_10TH_GAME = "finish_10th_games";
inline constexpr std::string_view EVENT_FINISHED_TUTORIAL = "finish_tutorial";

struct GameCount {
    int Games;
    std::string_view Event;
};

inline constexpr GameCount FinishedGames[] = {
    {3, EVENT_FINISH_3RD_GAME}, {5, EVENT_FINISH_5TH_GAME}, {10, EVENT_FINISH_10TH_GAME}};

}  // namespace Milestone
}  // namespace zorvane
