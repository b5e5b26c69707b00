/*
 * Ranks a combo's praise from 0 to 16 and gives each rank a name for lookup.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace zorvane {

/// The praise that a combo earns.
enum class ComboStreak {
    // The values must run from 0 without gaps, because ScoreManager turns the combo count less one
    // into a rank: a combo of 1 gives None, 3 gives Excellent.
    None,
    Nice,
    Excellent,
    Amazing,
    Fantastic,
    Wonderful,
    Magnificent,
    Outstanding,
    Extraordinary,
    Breathtaking,
    Unbelievable,
    Stunning,
    Incredible,
    Remarkable,
    Superb,
    Splendid,
    // Has to stay last: ScoreManager caps the rank here, so a combo of 17 or more gets it.
    Impressive
};

template <>
inline constexpr EnumName<ComboStreak> EnumNames<ComboStreak>[] = {
    {ComboStreak::None, "None"},
    {ComboStreak::Nice, "Nice"},
    {ComboStreak::Excellent, "Excellent"},
    {ComboStreak::Amazing, "Amazing"},
    {ComboStreak::Fantastic, "Fantastic"},
    {ComboStreak::Wonderful, "Wonderful"},
    {ComboStreak::Magnificent, "Magnificent"},
    {ComboStreak::Outstanding, "Outstanding"},
    {ComboStreak::Extraordinary, "Extraordinary"},
    {ComboStreak::Breathtaking, "Breathtaking"},
    {ComboStreak::Unbelievable, "Unbelievable"},
    {ComboStreak::Stunning, "Stunning"},
    {ComboStreak::Incredible, "Incredible"},
    {ComboStreak::Remarkable, "Remarkable"},
    {ComboStreak::Superb, "Superb"},
    {ComboStreak::Splendid, "Splendid"},
    {ComboStreak::Impressive, "Impressive"},
};

}  // namespace zorvane
