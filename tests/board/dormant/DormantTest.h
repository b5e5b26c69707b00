#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "board/pieces/PieceData.h"
#include "support/MatchTest.h"

namespace zorvane {

/// A match fixture for the kinds that the supply never deals. Their letters are given with each picture.
class DormantTest : public MatchTest {
public:
    using KindLetters = std::vector<std::pair<char, PieceMask>>;

protected:
    /// Draws the plain pieces of `picture`, then puts a piece of its kind on each letter of `kinds`.
    void Arrange(BoardPicture picture, const KindLetters& kinds = {});

    /// Another piece of a kind, in the cells that `shape` draws with '#', its lower-left corner at `at`.
    PiecePtr Place(PieceMask kind, const BoardPicture& shape, Int2 at,
                   CellLayerColor color = CellLayerColor::COLOR1);

    template <class Kind>
    Kind& As(char letter) {
        return dynamic_cast<Kind&>(*pieces.at(letter));
    }

    /// The settled pieces: kinds by their letters, plain blocks as 'o' (blue) and 'O' (yellow).
    BoardPicture Picture() const;

private:
    PiecePtr spawn(PieceMask kind, std::vector<Int2> cells, CellLayerColor color);

    KindLetters kinds_;
    std::deque<PieceData> data_;
};

}  // namespace zorvane
