#pragma once

#include <optional>
#include <string>

namespace zorvane {

class Harness;

/// What must hold whenever no turn is running. Each answers with what is wrong, or nothing.
namespace Checks {

/// Every block lies in a cell that knows its piece, every occupied cell belongs to a listed piece, no two
/// pieces share a cell, and no settled piece hangs in the air.
std::optional<std::string> Board();

/// The published hints name pieces where they are and moves that they can make, and a finished match's score
/// is no higher than the high score.
std::optional<std::string> Match();

/// The save file on disk holds the board as it stands: the same pieces, in the same places.
std::optional<std::string> SaveFile();

/// The player has a way on: a match that takes touches, or a button to press.
std::optional<std::string> WayOn(const Harness& game);

}  // namespace Checks

}  // namespace zorvane
