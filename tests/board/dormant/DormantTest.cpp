/*
 * Puts pieces of special kinds on a test board from a drawing and draws the board back as text.
 * Arrange separates the kind letters from the plain ones, lets the base fixture lay the plain
 * pieces, then spawns the kinds on top of that board. Place takes the same route through spawn for
 * a single extra piece. Picture relies on the letters that the last Arrange stored, so it only
 * names kinds listed there.
 */
#include "board/dormant/DormantTest.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cctype>

#include "board/dormant/ColorSplashPiece.h"
#include "board/dormant/DestroyColumnPiece.h"
#include "board/dormant/FirePiece.h"
#include "board/dormant/FreezerPiece.h"
#include "board/dormant/GravityPiece.h"
#include "board/dormant/PackedPiece.h"
#include "board/dormant/TeleportPiece.h"

namespace zorvane {
namespace {

// Gives every kind a function of the same signature, so that the table below can hold them as
// plain pointers.
template <class Kind>
PiecePtr create(const PieceSetup& setup) {
    return Piece::Create<Kind>(setup);
}

// A kind needs an entry here before spawn can make it. Both column kinds share one class and are
// told apart by the mask in their data.
constexpr std::pair<PieceMask, PiecePtr (*)(const PieceSetup&)> kindMakers[] = {
    {PieceMask::Fire, create<FirePiece>},
    {PieceMask::Freezer, create<FreezerPiece>},
    {PieceMask::Gravity, create<GravityPiece>},
    {PieceMask::Teleport, create<TeleportPiece>},
    {PieceMask::Packed, create<PackedPiece>},
    {PieceMask::ColorSplash, create<ColorSplashPiece>},
    {PieceMask::DestroyColumn, create<DestroyColumnPiece>},
    {PieceMask::DestroyColumn2, create<DestroyColumnPiece>},
};

/// The cells of one letter, bottom row first.
std::vector<Int2> cellsOf(const BoardPicture& picture, char letter) {
    std::vector<Int2> cells;
    for (int row = 0; row < std::ssize(picture); ++row) {
        // The last line of a picture is row 0, so lines are read from the end.
        const std::string& line = picture[picture.size() - 1 - row];
        for (int x = 0; x < std::ssize(line); ++x) {
            if (line[x] == letter) cells.emplace_back(x, row);
        }
    }
    return cells;
}

}  // namespace

void DormantTest::Arrange(BoardPicture picture, const KindLetters& kinds) {
    std::vector<std::pair<std::pair<char, PieceMask>, std::vector<Int2>>> placed;
    for (const auto& kind : kinds) {
        placed.emplace_back(kind, cellsOf(picture, kind.first));
        // Kind letters are blanked in this by-value copy, or the base would lay plain pieces in
        // the same cells.
        for (std::string& line : picture) std::ranges::replace(line, kind.first, '.');
    }
    MatchTest::Arrange(picture);
    // Stored whole, including letters without cells, so Picture can name a kind that only appears
    // during play.
    kinds_ = kinds;
    for (const auto& [kind, cells] : placed) {
        // A letter may only name what the board turns into.
        if (cells.empty()) continue;
        const auto color = std::isupper(kind.first) ? CellLayerColor::COLOR2 : CellLayerColor::COLOR1;
        // All cells of a letter form one piece, touching or not, and its letter becomes the key
        // that As looks up.
        pieces[kind.first] = spawn(kind.second, cells, color);
    }
}

// The new piece is not entered in pieces, so the caller reaches it only through the returned
// pointer. The shape needs at least one '#', because spawn starts from the first cell.
PiecePtr DormantTest::Place(PieceMask kind, const BoardPicture& shape, Int2 at, CellLayerColor color) {
    std::vector<Int2> cells = cellsOf(shape, '#');
    for (Int2& cell : cells) cell += at;
    return spawn(kind, cells, color);
}

PiecePtr DormantTest::spawn(PieceMask kind, std::vector<Int2> cells, CellLayerColor color) {
    Int2 low = cells.front();
    Int2 high = low;
    // Finds the box around the cells. Its low corner may itself be blank: a plus in a 3 by 3
    // drawing has low (0, 0) and no block there.
    for (const Int2 cell : cells) {
        low = glm::min(low, cell);
        high = glm::max(high, cell);
    }
    // A deque does not move its elements when it grows at the end, so data of earlier pieces keeps
    // its address for the life of the fixture.
    PieceData& data = data_.emplace_back();
    data.Mask = kind;
    // Both corners are inside the box, hence the + 1: columns 2 to 3 are 2 wide.
    data.NewBlock(high.x - low.x + 1, high.y - low.y + 1);
    for (const Int2 cell : cells) data.At(cell.x - low.x, cell.y - low.y) = LayerType::Normal;

    const auto* maker =
        std::ranges::find(kindMakers, kind, &std::pair<PieceMask, PiecePtr (*)(const PieceSetup&)>::first);
    return maker->second(PieceSetup::From(data, low, color));
}

BoardPicture DormantTest::Picture() const {
    const BoardManager& board = Board();
    BoardPicture picture;
    for (int y = board.Height() - 1; y >= 0; --y) {
        std::string row(board.Width(), '.');
        for (int x = 0; x < board.Width(); ++x) {
            const Piece* piece = board.PieceAt({x, y});
            if (!piece || piece->IsHanging()) continue;
            // The lookup goes by mask, so when several letters share a kind, the first one listed
            // stands for all of them.
            const auto kind = std::ranges::find(kinds_, piece->Mask(), &std::pair<char, PieceMask>::second);
            row[x] = kind != kinds_.end()                           ? kind->first
                     : piece->CellColor() == CellLayerColor::COLOR2 ? 'O'
                                                                    : 'o';
        }
        // Blank rows are left out only above the highest settled piece; below it they are kept, so
        // heights stay readable. An empty board gives an empty picture.
        if (!picture.empty() || row.find_first_not_of('.') != std::string::npos) picture.push_back(row);
    }
    return picture;
}

}  // namespace zorvane
