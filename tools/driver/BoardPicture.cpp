/*
 * Turns a text picture into pieces on the board, and the board back into text. SetBoard gathers
 * each group of touching equal letters into a node, whose outline and letter choose the piece to
 * spawn; PictureOfBoard walks the cells and hands out letters. Both rely on kindLetters and work
 * on the running game in Global::Instance.
 */
#include "driver/BoardPicture.h"

#include <cctype>
#include <stdexcept>

#include "board/BoardManager.h"
#include "board/supply/PieceCollection.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/save/SaveGameManager.h"
#include "shell/tuning/PrefabReference.h"

namespace zorvane {

namespace {

// The order matters for 'r': dataFor tries Clear first, and ClearSingle if Clear has no piece of
// that shape. In the other direction both give 'r'.
constexpr std::pair<char, PieceMask> kindLetters[] = {
    {'g', PieceMask::ChewingGum}, {'h', PieceMask::Shatter},     {'k', PieceMask::Lock},
    {'r', PieceMask::Clear},      {'r', PieceMask::ClearSingle}, {'w', PieceMask::ShatterWhite},
};
// Leaves out the letters of the special kinds. There are 21 letters, so the 22nd plain piece is an
// 'a' again.
constexpr std::string_view plainLetters = "abcdefijlmnopqstuvxyz";

/// Moves the cells of the piece at `p` out of the picture and into `node`.
void lift(BoardPicture& rows, char letter, Int2 p, PieceNode& node) {
    if (p.y < 0 || p.y >= std::ssize(rows) || p.x < 0 || p.x >= std::ssize(rows[p.y]) ||
        rows[p.y][p.x] != letter)
        return;
    // Emptying the cell before going on to its neighbours is what ends the recursion.
    rows[p.y][p.x] = '.';
    node.NodeConnects.push_back({p});
    for (const NodeDirection& direction : NodeDirections) lift(rows, letter, p + direction.Step, node);
}

const PieceData& dataFor(char letter, PieceShape shape) {
    const PieceCollection& all = *Global::Instance->PrefabRef->SavedCollection;
    const PieceData* data = all.GetData(PieceMask::Normal, shape);
    for (const auto& [kindLetter, kind] : kindLetters) {
        if (kindLetter != std::tolower(letter)) continue;
        // Replaces the plain data even with null, so a special kind that lacks the shape is
        // refused instead of becoming a plain piece.
        data = all.GetData(
            kind, kind == PieceMask::ChewingGum && shape == PieceShape::P2x2 ? PieceShape::Gum2x2 : shape);
        if (data) break;
    }
    if (!data) throw std::invalid_argument(std::string("No piece has the shape of ") + letter);
    return *data;
}

char kindLetterOf(const Piece& piece) {
    for (const auto& [letter, kind] : kindLetters) {
        if (piece.Mask() == kind) return letter;
    }
    return 0;
}

}  // namespace

std::map<char, PiecePtr> SetBoard(const BoardPicture& picture) {
    const Global& global = *Global::Instance;
    global.BoardMgr->ResetBoard(true);
    global.PlayStats->HangingPieces.clear();
    global.SaveGameMgr->SavedPack().SaveData.Board() = {global.PlayStats->Score};

    std::map<char, PiecePtr> pieces;
    // Turned over, so that a row's index is its y, with the floor at 0.
    BoardPicture rows(picture.rbegin(), picture.rend());
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            const char letter = rows[y][x];
            if (letter == '.') continue;
            PieceNode node;
            lift(rows, letter, {x, y}, node);
            const auto color = std::islower(letter) ? CellLayerColor::COLOR1 : CellLayerColor::COLOR2;
            // Groups of one letter that do not touch become separate pieces, and the map keeps the
            // last.
            pieces[letter] = Piece::SpawnPiece(dataFor(letter, node.Outline()), node.Lowest(), color);
            pieces[letter]->CreateSave();
        }
    }
    global.GameE->RequestSaveGame.Raise();
    return pieces;
}

BoardPicture PictureOfBoard() {
    const BoardManager& board = *Global::Instance->BoardMgr;
    std::map<const Piece*, char> letters;
    std::size_t plainCount = 0;
    BoardPicture picture;
    for (int y = board.Height() - 1; y >= 0; --y) {
        std::string row(board.Width(), '.');
        for (int x = 0; x < board.Width(); ++x) {
            const Piece* piece = board.PieceAt({x, y});
            if (!piece || piece->IsHanging()) continue;
            // The letter is chosen when the piece is first met; 0 marks a plain piece, which takes
            // the next plain letter.
            char& letter = letters.try_emplace(piece, kindLetterOf(*piece)).first->second;
            if (!letter) letter = plainLetters[plainCount++ % plainLetters.size()];
            row[x] = piece->CellColor() == CellLayerColor::COLOR2 ? static_cast<char>(std::toupper(letter))
                                                                  : letter;
        }
        // Skips the empty rows above the highest settled piece but keeps those below it. An empty
        // board gives an empty picture.
        if (!picture.empty() || row.find_first_not_of('.') != std::string::npos) picture.push_back(row);
    }
    return picture;
}

}  // namespace zorvane
