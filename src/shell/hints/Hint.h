#pragma once

namespace zorvane {

/// A move worth suggesting: slide a piece from one anchor column to another, or leave it to drop where the
/// two are the same.
struct Hint {
    /// The piece's place in the board's list.
    int PieceIndex;
    int FromColumn;
    int ToColumn;
    /// Where the anchor is expected to come to rest.
    int ToRow;

    /// Two decimal digits for each coordinate: piece 3 from column 5 to (2, 0) is 3050200.
    constexpr int Code() const {
        return PieceIndex * 1'000'000 + FromColumn * 10'000 + ToColumn * 100 + ToRow;
    }

    static constexpr Hint FromCode(int code) {
        return {code / 1'000'000, code / 10'000 % 100, code / 100 % 100, code % 100};
    }

    bool operator==(const Hint&) const = default;
};

/// The layout of a hint list.
namespace HintSlot {

/// Holds the last slot in use, which is one more than the number of hints.
inline constexpr int Last = 0;
/// Holds the slot of the best hint, or -1.
inline constexpr int Best = 1;
/// The hints' codes start here.
inline constexpr int First = 2;

}  // namespace HintSlot

}  // namespace zorvane
