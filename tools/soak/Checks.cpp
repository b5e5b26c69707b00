/*
 * Compares separate records of the same game state and describes the first disagreement in words;
 * an empty result means that none was found. `Match` looks at scores and hints, `Board` at pieces
 * against cells, `SaveFile` at the file against the board, and `WayOn` at whether a player can
 * still touch something. They read the game through `Global::Instance` and change nothing, so they
 * can run in any order. `Board` expects a settled board, since a piece still falling would be
 * reported as floating.
 */
#include "soak/Checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "board/BoardManager.h"
#include "driver/Harness.h"
#include "engine/base/EnumNames.h"
#include "platform/Files.h"
#include "screens/stack/SceneBase.h"
#include "screens/stack/UIManager.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/hints/Hint.h"
#include "shell/save/PlayerSavePack.h"
#include "shell/save/SaveGameManager.h"
#include "view/displays/BasePieceDisplay.h"

namespace zorvane::Checks {
namespace {

std::string where(Int2 cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

std::string describe(const Piece& piece) {
    return fmt::format("the {}{} {} at {}", piece.IsHanging() ? "hanging " : "", NameOf(piece.Mask()),
                       NameOf(piece.Display()->Shape()), where(piece.Position()));
}

bool isListed(const BoardManager& board, const Piece* piece) {
    return std::ranges::any_of(board.Pieces(), [&](const PiecePtr& listed) { return listed.get() == piece; });
}

// Goes from the piece to its cells; `checkCells` goes the other way. The bounds test comes first
// because the next one indexes the board with the cell.
std::optional<std::string> checkPiece(const BoardManager& board, const Piece& piece) {
    if (piece.IsDestroyed()) return describe(piece) + " is destroyed but still listed";
    for (int block = 0; block < piece.BlockCount(); ++block) {
        const Int2 cell = piece.CellOf(block);
        if (!board.IsInBoard(cell))
            return fmt::format("{} has a block outside the board at {}", describe(piece), where(cell));
        // Exactly one normal layer is required: two mean an overlap, and none means that the piece
        // claims a cell without a block in it.
        if (board[cell].GetNumberOfLayerType(LayerType::Normal) != 1)
            return fmt::format("{} shares the cell {} with another block", describe(piece), where(cell));
        if (board.PieceAt(cell) != &piece)
            return fmt::format("the cell {} does not know that {} lies in it", where(cell), describe(piece));
    }
    return std::nullopt;
}

/// A settled piece rests on the floor or on another piece with at least one of its blocks.
bool isResting(const BoardManager& board, const Piece& piece) {
    for (int block = 0; block < piece.BlockCount(); ++block) {
        // Rows count upwards from 0, so a block at (2, 0) has (2, -1) below it and stands on the
        // floor. The piece's own blocks do not count as support, or an upright piece would hold
        // itself up.
        const Int2 below = piece.CellOf(block) - Int2(0, 1);
        const Piece* under = board.PieceAt(below);
        if (below.y < 0 || (under && under != &piece)) return true;
    }
    return false;
}

// Finds what a walk over the listed pieces would miss: blocks left behind by a piece that has gone
// from the list, and blocks whose owner does not count the cell as its own.
std::optional<std::string> checkCells(const BoardManager& board) {
    for (const Cell* cell : board.Cells()) {
        for (const ICellLayer* layer : cell->Layers()) {
            if (layer->Type != LayerType::Normal) continue;
            const Piece* owner = layer->GetPiece();
            // A hammer earned by a row waits at the top, outside the list, for the next spawn to bring it in.
            if (owner && owner->IsHanging() && owner->Is(PieceMask::Shatter) && !isListed(board, owner))
                continue;
            if (!owner || !isListed(board, owner))
                return fmt::format("the cell {} holds a block of no piece on the board",
                                   where(cell->Position));
            if (!cell->HasPiece(*owner))
                return fmt::format("the cell {} holds a block that {} does not own", where(cell->Position),
                                   describe(*owner));
        }
    }
    return std::nullopt;
}

using Record = std::tuple<PieceMask, PieceShape, int, int, CellLayerColor, bool>;

// The save keeps hanging pieces in a list of their own, so the caller supplies the flag.
Record recordOf(const PieceSave& save, bool isHanging) {
    return {save.Mask, save.Shape, save.Position.x, save.Position.y, save.Color, isHanging};
}

Record recordOf(const Piece& piece) {
    // A save's position is compared with the lowest corner of the piece, so the node's offset is
    // added to the piece's own position first.
    const Int2 corner = piece.Position() + piece.Node().Lowest();
    return {piece.Mask(), piece.Display()->Shape(), corner.x, corner.y, piece.CellColor(), piece.IsHanging()};
}

std::string describe(const Record& record) {
    const auto& [mask, shape, x, y, color, isHanging] = record;
    return fmt::format("{}{} {} at ({}, {})", isHanging ? "hanging " : "", NameOf(mask), NameOf(shape), x, y);
}

/// The piece can slide from where it is by `columns`, over cells that are free or its own.
bool canSlide(const BoardManager& board, const Piece& piece, int columns) {
    const int step = columns < 0 ? -1 : 1;
    // Tests each column on the way, not just the last. For -2 the offsets are -1 and -2, and at -3
    // `offset - step` equals `columns` and the loop ends. For 0 it does not run at all.
    for (int offset = step; offset - step != columns; offset += step) {
        for (int block = 0; block < piece.BlockCount(); ++block) {
            const Int2 cell = piece.CellOf(block) + Int2(offset, 0);
            const Piece* there = board.PieceAt(cell);
            // Cells held by the piece itself are passed over, since a wide piece moving one column
            // lands partly on its old place.
            if (!board.IsInBoard(cell) || (there && there != &piece)) return false;
        }
    }
    return true;
}

std::optional<std::string> checkHint(const BoardManager& board, const SinglePlayStatistics& stats, int code) {
    const Hint hint = Hint::FromCode(code);
    const auto& pieces = board.Pieces();
    // The index must lie in the list and also match the number the piece carries, which catches a
    // list whose order changed after the hints were made. The range test has to come first.
    if (hint.PieceIndex >= std::ssize(pieces) || pieces[hint.PieceIndex]->Index != hint.PieceIndex)
        return fmt::format("the hint {} names a piece that is not on the board", code);
    const Piece& piece = *pieces[hint.PieceIndex];
    if (piece.Position().x != hint.FromColumn)
        return fmt::format("the hint {} moves {} from another column", code, describe(piece));
    // A hint that stays in its column has no path to test, and with `MoveThrough` other pieces do
    // not block the way.
    if (hint.ToColumn != hint.FromColumn && !stats.HasOption(GameOption::MoveThrough) &&
        !canSlide(board, piece, hint.ToColumn - hint.FromColumn))
        return fmt::format("the hint {} slides {} through other pieces or off the board", code,
                           describe(piece));
    return std::nullopt;
}

}  // namespace

// Checks a finished match against the saved high score, and a running one against its hint list.
std::optional<std::string> Match() {
    const Global& global = *Global::Instance;
    const SinglePlayStatistics& stats = *global.PlayStats;
    if (!stats.IsPlaying) {
        // Going home gives the match up; only a lost one counts.
        const auto& screens = global.UIMgr->ActiveScenes();
        if (std::ranges::none_of(
                screens, [](const SceneBase* screen) { return screen->Type == SceneType::POPUP_GAME_OVER; }))
            return std::nullopt;
        const int best = global.SaveGameMgr->SavedPack().SaveData.HighScoreOf(stats.GameMode);
        // Only a score above the record is a fault: 500 points with a record of 500 pass, 510 do
        // not.
        if (stats.Score > best)
            return fmt::format("the match ended on {} points, but the high score is {}", stats.Score, best);
        return std::nullopt;
    }
    if (!stats.GuideAvailable) return std::nullopt;
    // Slots are read up to and including `GuideListLen`, so it must stay below the size: a list of
    // 10 allows at most 9. This also keeps the loop below inside the list.
    if (stats.GuideListLen >= std::ssize(stats.GuideList))
        return fmt::format("the hint list claims {} slots of {}", stats.GuideListLen, stats.GuideList.size());
    const int best = stats.GuideList[HintSlot::Best];
    // -1 stands for no best hint and is accepted.
    if (best != -1 && (best < HintSlot::First || best > stats.GuideListLen))
        return fmt::format("the best hint is in slot {}, outside the list", best);
    for (int slot = HintSlot::First; slot <= stats.GuideListLen; ++slot) {
        if (auto fault = checkHint(*global.BoardMgr, stats, stats.GuideList[slot])) return fault;
    }
    return std::nullopt;
}

std::optional<std::string> Board() {
    // A lost match ends on a spawned piece that overlaps the stack.
    if (!Global::Instance->PlayStats->IsPlaying) return std::nullopt;
    const BoardManager& board = *Global::Instance->BoardMgr;
    for (const PiecePtr& piece : board.Pieces()) {
        if (auto fault = checkPiece(board, *piece)) return fault;
        // Hanging pieces are exempt, as they need nothing below them.
        if (!piece->IsHanging() && !isResting(board, *piece)) return describe(*piece) + " floats";
    }
    return checkCells(board);
}

std::optional<std::string> SaveFile() {
    const Global& global = *Global::Instance;
    // Read back from storage, so that what was really written is compared with the pack the game
    // holds in memory.
    const std::optional<std::string> bytes = global.Host->files.Read(SaveGameManager::FileName);
    if (!bytes) return "there is no save file";
    const PlayerSavePack pack = PlayerSavePack::LoadFromBinary(*bytes);
    // Stands before the early return, so the high score is compared outside a match too.
    if (pack.SaveData.HighScoreOf(global.PlayStats->GameMode) !=
        global.SaveGameMgr->SavedPack().SaveData.HighScoreOf(global.PlayStats->GameMode))
        return "the save file has another high score than the game";
    // A lesson lays out a board of its own, which is saved only once the player has made a move on it.
    if (!global.PlayStats->IsPlaying || global.PlayStats->OnlyMoveThisPiece) return std::nullopt;

    std::vector<Record> saved;
    for (const PieceSave& save : pack.SaveData.Pieces) saved.push_back(recordOf(save, false));
    for (const PieceSave& save : pack.SaveData.HangingPieces) saved.push_back(recordOf(save, true));
    std::vector<Record> shown;
    for (const PiecePtr& piece : global.BoardMgr->Pieces()) shown.push_back(recordOf(*piece));
    // `set_difference` needs both lists in the same order. It also counts duplicates: a record
    // shown twice but saved once leaves one in `missing`.
    std::ranges::sort(saved);
    std::ranges::sort(shown);

    std::vector<Record> missing;
    std::vector<Record> extra;
    std::ranges::set_difference(shown, saved, std::back_inserter(missing));
    std::ranges::set_difference(saved, shown, std::back_inserter(extra));
    // Appends both full lists to the fault, because one differing record rarely tells whether a
    // piece moved or vanished.
    const auto both = [&] {
        std::string lists = "\n  The file holds:";
        for (const Record& record : saved) lists += "\n    " + describe(record);
        lists += "\n  The board holds:";
        for (const Record& record : shown) lists += "\n    " + describe(record);
        return lists;
    };
    if (!missing.empty()) return "the save file lacks the " + describe(missing.front()) + both();
    if (!extra.empty())
        return "the save file has a " + describe(extra.front()) + " that the board has not" + both();
    // Reached only when the pieces agree, so a difference in pieces is reported ahead of one in
    // the score.
    if (pack.SaveData.BoardScore != global.PlayStats->Score)
        return fmt::format("the save file has the score {}, the match {}", pack.SaveData.BoardScore,
                           global.PlayStats->Score);
    return std::nullopt;
}

// Reports a dead end: the board does not take touches and there is no button to press either. One
// of the two is enough to pass.
std::optional<std::string> WayOn(const Harness& game) {
    const Global& global = *Global::Instance;
    const SinglePlayStatistics& stats = *global.PlayStats;
    const auto& screens = global.UIMgr->ActiveScenes();
    // The board counts only while its screen is on top, with no popup and no input pause. The test
    // for an empty stack must come before `back()`.
    const bool boardTakesTouches = stats.IsPlaying && !stats.PauseInput && stats.PopupCounter == 0 &&
                                   !screens.empty() && screens.back()->Type == SceneType::ACTION;
    if (boardTakesTouches || !game.Buttons().empty()) return std::nullopt;
    std::string stack;
    for (const SceneBase* screen : screens) stack += fmt::format(" {}", NameOf(screen->Type));
    return fmt::format("nothing to touch: {}, screens{}", stats.IsPlaying ? "playing" : "not playing", stack);
}

}  // namespace zorvane::Checks
