#pragma once

#include <vector>

#include "shell/save/PieceSave.h"

namespace zorvane {

/// A board laid out by hand, for trying the hint search on a known position.
struct DebugHintData {
    std::vector<PieceSave> Pieces;
};

}  // namespace zorvane
