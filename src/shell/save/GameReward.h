/*
 * Describes coin changes and rewards, with names for the enum values.
 */
#pragma once

#include <string>

#include "engine/base/EnumNames.h"

namespace zorvane {

/// Why the number of coins changes.
enum class ResourceSource {
    // The numbers are set by hand and skip 5, so a value cannot be worked out from its place in
    // the list.
    BUY_PICTURE = 1,
    BUY_BOOSTER = 2,
    GET_REWARDED_ADS = 3,
    GET_DAILY_BONUS = 4,
    GET_BY_COIN = 6,
    USE_BOOSTER = 7
};

template <>
inline constexpr EnumName<ResourceSource> EnumNames<ResourceSource>[] = {
    {ResourceSource::BUY_PICTURE, "BUY_PICTURE"},
    {ResourceSource::BUY_BOOSTER, "BUY_BOOSTER"},
    {ResourceSource::GET_REWARDED_ADS, "GET_REWARDED_ADS"},
    {ResourceSource::GET_DAILY_BONUS, "GET_DAILY_BONUS"},
    {ResourceSource::GET_BY_COIN, "GET_BY_COIN"},
    {ResourceSource::USE_BOOSTER, "USE_BOOSTER"},
};

enum class RewardType { COIN };

template <>
inline constexpr EnumName<RewardType> EnumNames<RewardType>[] = {
    {RewardType::COIN, "COIN"},
};

struct GameReward {
    std::string Source;
    int Amount = 0;
    // The member hides the type of the same name inside the struct, hence the qualified name.
    zorvane::RewardType RewardType = zorvane::RewardType::COIN;
};

}  // namespace zorvane
