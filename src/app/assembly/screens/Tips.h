/*
 * Holds the rules of the game as a constant table and lays any one of them out on a sheet, with
 * the heading above, the picture in the middle and the words below. The views point at string
 * literals, so a Tip can be copied and kept freely.
 */
#pragma once

#include "app/assembly/screens/Illustrations.h"

namespace zorvane::Kit {

/// One rule of the game, in a picture and a few words.
struct Tip {
    Topic topic;
    std::string_view heading;
    std::string_view text;
};

inline constexpr Tip Tips[] = {
    {Topic::Slide, "Slide", "Drag a piece left or right.\nThen everything falls,\nand full rows clear."},
    {Topic::Drop, "Drop", "Nothing to slide?\nSwipe down or tap DROP.\nKeep the pile below the top!"},
    {Topic::Combo, "Combos", "Clear several rows at once,\nor turn after turn,\nand the points multiply."},
    {Topic::Lock, "Locks", "A locked piece won't slide.\nFill its row to get rid of it."},
    {Topic::Rocket, "Rockets", "Clear any row of a rocket,\nand it takes all three\nof its rows along."},
    {Topic::Hammer, "Hammers",
     "A row of one colour earns a hammer. Clear it to shatter every piece of that colour."},
    {Topic::Heavy, "Heavy pieces",
     "A heavy piece breaks whatever\nit lands on. Clear it\nto shatter its columns."},
    {Topic::Gum, "Gum", "In Gum mode, soft pieces\nsag into any gap below them."},
};

inline constexpr Float2 TipSize{548, 660};

/// Fills `sheet`, which is of `TipSize`.
inline void AddTip(SceneObject& sheet, const Tip& tip) {
    // Offsets count from the sheet's centre, whose edges are at 330 and -330. The heading fills
    // 246 to 318 and the text -286 to -146, which leaves 392 between them for the picture.
    AddText(sheet, Lettering::Heading, tip.heading, {0, 282}, {480, 72}).Style.Size = 56;
    AddIllustration(sheet, tip.topic, {0, 52});
    AddText(sheet, Lettering::Body, tip.text, {0, -216}, {520, 140});
}

}  // namespace zorvane::Kit
