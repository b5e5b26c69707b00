#pragma once

namespace zorvane {

class BoardManager;
class PiecePlacement;

/// Whether the tray's piece fits anywhere on the board: first where it fitted last, then column by column
/// from the left, each from the floor up. The place found is kept in the slot.
bool CanDropToBoard(const BoardManager& board, PiecePlacement& placement);

}  // namespace zorvane
