/*
 * Gives each lesson its own bit, so that one integer can hold the set of finished lessons and be
 * kept in the preferences. The names table below repeats the enumerators for code that needs their
 * text.
 */
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Flags.h"

namespace zorvane {

/// The lessons, a bit each.
enum class TutorialStep {
    None = 0,
    SlideBlock = 1,
    MoveBlock = 2,
    MakeCombo = 4,
    // Shares its value with MakeCombo, so finishing that lesson is what passes the Normal test.
    Normal = 4,
    SlideBlockOnRow_2 = 8,
    Color_Match = 16,
    Shatter_Color = 32,
    Shatter_Block = 64,
    Locked_Block = 128,
    Triple_Blaster = 256,
    Danger = 512,
    Gum_Block = 1024,
    // The sum of the bits 1 to 1024; a new lesson with bit 2048 would raise it to 4095.
    All = 2047,
};

template <>
inline constexpr bool IsFlags<TutorialStep> = true;

template <>
inline constexpr EnumName<TutorialStep> EnumNames<TutorialStep>[] = {
    {TutorialStep::None, "None"},
    {TutorialStep::SlideBlock, "SlideBlock"},
    {TutorialStep::MoveBlock, "MoveBlock"},
    {TutorialStep::MakeCombo, "MakeCombo"},
    {TutorialStep::Normal, "Normal"},
    {TutorialStep::SlideBlockOnRow_2, "SlideBlockOnRow_2"},
    {TutorialStep::Color_Match, "Color_Match"},
    {TutorialStep::Shatter_Color, "Shatter_Color"},
    {TutorialStep::Shatter_Block, "Shatter_Block"},
    {TutorialStep::Locked_Block, "Locked_Block"},
    {TutorialStep::Triple_Blaster, "Triple_Blaster"},
    {TutorialStep::Danger, "Danger"},
    {TutorialStep::Gum_Block, "Gum_Block"},
    {TutorialStep::All, "All"},
};

}  // namespace zorvane
