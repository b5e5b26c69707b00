/*
 * Runs the hint search on boards drawn as text and compares its hints as text too. `buffersOf`
 * turns a drawing into GuideBuffers, letting `describePiece` derive the shape, anchor and mask of
 * a piece from its cells; `hintsOn` executes the job on them and decodes the slots of `Result`.
 * `expectHints` does this for a table of boards. Later tests also fill the buffers by hand or at
 * random, to check the limit of the list and that the search leaves the board as it was.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "engine/base/Random.h"
#include "shell/dormant/GuideJobV2.h"
#include "shell/hints/GuideJob.h"

namespace zorvane {
namespace {

/// Top row first. Each letter is a piece, and a capital is a locked one. Any outline that is not a plain
/// shape counts as gum.
using Rows = std::vector<std::string>;

/// Row by row from the bottom of the piece's box.
const std::map<std::string, PieceShape> Outlines = {{"#", PieceShape::P1x1},     {"#/#", PieceShape::P1x2},
                                                    {"#/#/#", PieceShape::P1x3}, {"##", PieceShape::P2x1},
                                                    {"##/##", PieceShape::P2x2}, {"###", PieceShape::P3x1},
                                                    {"##/#.", PieceShape::L1},   {"##/.#", PieceShape::L2},
                                                    {".#/##", PieceShape::L3},   {"#./##", PieceShape::L4}};

// 'a' and 'A' give the same index, so one drawing must not use both cases of a letter for two
// pieces.
int indexOf(char letter) {
    return std::tolower(letter) - 'a';
}

void describePiece(GuideBuffers& buffers, const std::vector<Int2>& cells, char letter) {
    Int2 low = cells.front(), high = low;
    for (const Int2 cell : cells) {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    // Only the box around the cells counts, not where it stands. A piece drawn as "aa" over ".a"
    // gives ".#/##", bottom row first, which is L3. Its anchor is the lower left corner of the
    // box, although that cell is empty.
    Rows box(high.y - low.y + 1, std::string(high.x - low.x + 1, '.'));
    for (const Int2 cell : cells) box[cell.y - low.y][cell.x - low.x] = '#';
    const auto outline = Outlines.find(fmt::format("{}", fmt::join(box, "/")));

    const int piece = indexOf(letter);
    buffers.PieceShape[piece] = outline == Outlines.end() ? PieceShape::None : outline->second;
    buffers.PiecePos[piece] = low;
    buffers.PieceMask[piece] = std::isupper(letter) ? PieceMask::Lock : PieceMask::Normal;
}

// The drawing lists the top row first and the buffers count from the bottom, so row 0 comes from
// the last string. The first string sets the width, and the others must be as long. Dots keep what
// `Resize` put there.
GuideBuffers buffersOf(const Rows& rows) {
    GuideBuffers buffers;
    buffers.Resize(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    std::map<char, std::vector<Int2>> pieces;
    for (int y = 0; y < buffers.Height; ++y) {
        for (int x = 0; x < buffers.Width; ++x) {
            const char letter = rows[buffers.Height - 1 - y][x];
            if (letter == '.') continue;
            buffers.BoardData[buffers.Pos(x, y)] = indexOf(letter);
            pieces[letter].emplace_back(x, y);
        }
    }
    // Comes after the scan, because a piece's box is known only when its last cell has been found.
    for (const auto& [letter, cells] : pieces) describePiece(buffers, cells, letter);
    return buffers;
}

/// "c 5>2,0" takes piece c from column 5 to (2, 0). The best hint ends in a star, and a move that
/// two rules find is listed twice.
std::string hintsOn(const Rows& rows) {
    GuideBuffers buffers = buffersOf(rows);
    GuideJob::Execute(buffers);
    std::vector<std::string> hints;
    // `Result[HintSlot::Last]` names the last slot in use and is not a count. Without a hint it
    // lies below `First`, so the loop is skipped and the text is empty. The index does not keep
    // the capital, so a locked X is printed as x.
    for (int slot = HintSlot::First; slot <= buffers.Result[HintSlot::Last]; ++slot) {
        const Hint hint = Hint::FromCode(buffers.Result[slot]);
        hints.push_back(fmt::format("{:c} {}>{},{}{}", 'a' + hint.PieceIndex, hint.FromColumn, hint.ToColumn,
                                    hint.ToRow, slot == buffers.Result[HintSlot::Best] ? "*" : ""));
    }
    return fmt::format("{}", fmt::join(hints, "  "));
}

struct Case {
    const char* What;
    Rows Board;
    const char* Hints;
};

void expectHints(std::initializer_list<Case> cases) {
    for (const Case& each : cases) EXPECT_EQ(hintsOn(each.Board), each.Hints) << each.What;
}

// clang-format off
TEST(GuideJob, SuggestsADropWhenWhatHangsOverAHoleFillsIt) {
    // A drop keeps its column, so both column numbers agree, and the row is where the bottom of
    // the piece's box ends up. Where the overhang is held up, the corner would need (0, 1) for it,
    // and X is there.
    expectHints({
        {"a bar as wide as the hole",
         {".aaa.",
          ".....",
          "Y...Z"}, "a 1>1,0*"},
        {"a hole at the edge",
         {"...a",
          "YYY."}, "a 3>3,0*"},
        {"the middle one of several pieces",
         {"...b.",
          ".aab.",
          "Y...Z"}, "a 1>1,0*"},
        {"a post reaches the floor of a deep hole, where a block would only fill the lower row",
         {".a.",
          ".a.",
          "...",
          "W.X",
          "Y.Z"}, "a 1>1,0*  a 1>1,0"},
        {"a block falls through a deep hole",
         {".a.",
          "W.X",
          "Y.Z"}, "a 1>1,0*"},
        {"a corner hooks in by its foot",
         {"aa.",
          ".a.",
          "...",
          "Y.Z"}, "a 0>0,0  a 0>0,0*"},
        {"but not when its overhang is held up",
         {"aa.",
          ".a.",
          "X..",
          "Y.Z"}, ""},
        {"a corner sinks onto a step",
         {".aa.",
          ".a..",
          "W..X",
          "Y.ZZ"}, "a 1>1,0*  a 1>1,0"},
        {"gum is not reasoned about",
         {".a..",
          ".a..",
          ".aa.",
          "Y..Z"}, ""},
    });
}

TEST(GuideJob, SuggestsDragsFromBothSides) {
    // The target is the left column of the box, not the hole's column. With the foot on the right,
    // the hole at column 1 is filled from column 0: the foot lands on (1, 0) and the overhang
    // covers (0, 1).
    expectHints({
        {"the nearest piece on each side, the left first",
         {"ab...c",
          "YYY.ZZ"}, "b 1>3,0  c 5>3,0  b 1>3,0*  c 5>3,0"},
        {"a square is never dragged",
         {"aa...",
          "aa...",
          "YYY.."}, ""},
        {"a corner whose foot is on the right stops one column short",
         {"...aa",
          "....a",
          "Y.ZZZ"}, "a 3>0,0  a 3>0,0*"},
        {"a piece's top needs a way too",
         {"aX..",
          "a...",
          "YYY."}, ""},
    });
}

TEST(GuideJob, NeverAsksForASlideThatCannotBeMade) {
    // In the last board the corner would have to slide one column right, above the hole at (1, 0).
    // Its overhang would then stand at (2, 3) on top of X at (2, 2), and the foot could not sink
    // below row 2.
    expectHints({
        {"a free bar",
         {"aa...",
          "YYY.."}, "a 0>3,0  a 0>3,0*"},
        {"the same bar, locked",
         {"AA...",
          "YYY.."}, ""},
        {"a bar that overhangs the hole, with a block in its way",
         {"aaaX.",
          "Y...Z"}, ""},
        {"a corner whose foot is stopped under its own overhang",
         {"aa...",
          "aU...",
          "VV..W",
          "YY.ZZ"}, ""},
        {"a corner with something over the hole",
         {"aa.X",
          ".a..",
          "YYY."}, "x 3>3,0*"},
        {"a corner whose overhang would rest on a block and hold it short of the hole",
         {"aa...",
          "a.X..",
          "W..VV",
          "Y.ZZZ"}, ""},
    });
}

TEST(GuideJob, SuggestsMovesThatLetOtherPiecesFillTheRow) {
    // The piece moved need not fill the hole itself. In the first board a leaves columns 3 and 4
    // for 0 and 1, on its own row 1, and b can then fall into (3, 0). Where a lies between two
    // holes, it goes from column 2 to 1, which joins the gaps into columns 2 and 3, right under B.
    expectHints({
        {"a bar steps aside, and a step further where there is room",
         {"...b.",
          "...aa",
          "YYY.Z"}, "a 3>0,1*"},
        {"the same, high above the floor",
         {"b....",
          "aa...",
          ".WWXX",
          "SSSTT",
          "UUUVV"}, "a 0>2,3*"},
        {"a neighbour shifts the hole under a block",
         {"b...",
          "aa.Z"}, "b 0>2,0  a 0>1,0  b 0>2,0*"},
        {"the piece between two holes merges them",
         {"..BB",
          "Z.a."}, "a 2>1,0*"},
        {"two pieces between them do not",
         {"...BB",
          "Z.ac."}, ""},
        {"one piece drops and another is dragged beside it",
         {"..b.",
          "a...",
          "YY.."}, "a 0>3,0*"},
        {"the same with two holes",
         {"b...",
          "...a",
          ".Y.Z"}, "a 3>2,0*"},
    });
}
// clang-format on

TEST(GuideJob, FillsItsListToTheBrimAndNoFurther) {
    // A full board has no hole to fill, which leaves the two leading slots at 1 and -1.
    GuideBuffers buffers = buffersOf({"ab", "cd"});
    GuideJob::Execute(buffers);
    EXPECT_THAT(std::span(buffers.Result).first(2), testing::ElementsAre(1, -1));

    // Any block of this tower could be dragged into the hole at its foot.
    buffers.Resize(2, 60);
    // Column 1 stays empty, as `Resize` left it, although the same buffers held a full board
    // before.
    for (int y = 0; y < buffers.Height; ++y) {
        buffers.BoardData[buffers.Pos(0, y)] = y;
        buffers.PieceShape[y] = PieceShape::P1x1;
        buffers.PiecePos[y] = {0, y};
    }
    GuideJob::Execute(buffers);
    EXPECT_EQ(buffers.Result[HintSlot::Last], 99);
    EXPECT_EQ(buffers.Result[HintSlot::First], 1'000'100);
}

TEST(GuideJob, LeavesAnyBoardAsItFoundIt) {
    // A constant seed gives the same boards on each run, so a failing round can be repeated.
    Random random(1);
    GuideBuffers buffers;
    int hints = 0;
    for (int round = 0; round < 2000; ++round) {
        // Torn pieces whose shapes and anchors have little to do with their cells.
        buffers.Resize(random.Range(1, 10), random.Range(1, 17));
        const int fill = random.Range(10, 95);
        for (int cell = 0; cell < std::ssize(buffers.BoardData); ++cell) {
            if (random.Range(0, 100) >= fill) continue;
            // The shift makes distant cells share a number: cell 5 shifted by 2 and cell 7
            // unshifted both give piece 7, and the later cell overwrites the shape and anchor. The
            // remainder keeps the index within the piece tables.
            const int piece = (cell + random.Range(0, 3) * random.Range(1, 9)) % GuideBuffers::MaxPieces;
            buffers.BoardData[cell] = piece;
            buffers.PieceShape[piece] = PieceShape{random.Range(0, 20)};
            // Cell 0 less 1 gives -1, so an anchor can lie outside the board.
            buffers.PiecePos[piece] = {cell % buffers.Width - random.Range(0, 2),
                                       cell / buffers.Width - random.Range(0, 2)};
        }
        const GuideBuffers before = buffers;
        GuideJob::Execute(buffers);
        ASSERT_EQ(buffers.BoardData, before.BoardData);
        ASSERT_EQ(buffers.PiecePos, before.PiecePos);
        for (int slot = HintSlot::First; slot <= buffers.Result[HintSlot::Last]; ++slot, ++hints) {
            const Hint hint = Hint::FromCode(buffers.Result[slot]);
            ASSERT_EQ(hint.FromColumn, before.PiecePos.at(hint.PieceIndex).x);
        }
    }
    // Guards against a run in which the loop over the hints had next to nothing to check.
    EXPECT_GT(hints, 100);
}

TEST(GuideJobV2, FindsNothing) {
    GuideBuffers buffers = buffersOf({"...a", "YYY."});
    // Leaves a used result behind, so the zero expected below has to come from GuideJobV2.
    GuideJob::Execute(buffers);
    GuideJobV2 job;
    job.Execute(buffers);
    EXPECT_EQ(buffers.Result[HintSlot::Last], 0);
    EXPECT_EQ(job.TempPiecePos[0], Int2(3, 1));
}

}  // namespace
}  // namespace zorvane
