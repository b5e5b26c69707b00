/*
 * Follows burning and freezing from turn to turn. A fire or freezer piece marks its neighbours
 * when a turn ends, and later turns show the effect: burning pieces are destroyed and frozen ones
 * refuse to slide. The tests read the marks from Status, the turns left from the number on the
 * piece, and the outcome from Picture.
 */
#include "board/dormant/CountdownText.h"
#include "board/dormant/DormantTest.h"

namespace zorvane {
namespace {

using FireAndFrost = DormantTest;

// Tests for the bit instead of comparing the whole value, as a piece can carry several marks at
// once.
bool has(const PiecePtr& piece, PieceStatus status) {
    return HasAny(piece->Status, status);
}

TEST_F(FireAndFrost, WhatBurnsAtOneTurnsEndGoesUpInFlamesAtTheNext) {
    Arrange({"..Z.....", "ffaa....", "ffbb...."}, {{'f', PieceMask::Fire}, {'Z', PieceMask::Freezer}});
    Drop();
    EXPECT_TRUE(has(pieces['a'], PieceStatus::Burning));
    EXPECT_TRUE(has(pieces['b'], PieceStatus::Burning));
    // Fire and frost leave each other alone, and what burns does not freeze.
    EXPECT_FALSE(has(pieces['Z'], PieceStatus::Burning));
    // The freezer rests right on 'a', so only the burning keeps the frost away.
    EXPECT_FALSE(has(pieces['a'], PieceStatus::Freezing));
    EXPECT_FALSE(has(pieces['f'], PieceStatus::Freezing));

    Drop();
    EXPECT_TRUE(pieces['a']->IsDestroyed());
    EXPECT_TRUE(pieces['b']->IsDestroyed());
    EXPECT_FALSE(pieces['Z']->IsDestroyed());
    // With 'a' and 'b' gone, Z falls two rows to the floor beside the fire.
    EXPECT_EQ(Picture(), (BoardPicture{"ff......", "ffZ....."}));
}

TEST_F(FireAndFrost, AFireCountsItsTurnsDownAndBurnsOut) {
    Arrange({"f......."}, {{'f', PieceMask::Fire}});
    EXPECT_EQ(CountdownText(*pieces['f']), "7");
    Drop();
    EXPECT_EQ(CountdownText(*pieces['f']), "6");
    // Five more turns take the number from 6 to 1; the seventh turn in all is the one that ends
    // the fire.
    for (int turn = 2; turn <= 6; ++turn) Drop();
    EXPECT_EQ(CountdownText(*pieces['f']), "1");
    EXPECT_FALSE(pieces['f']->IsDestroyed());
    Drop();
    EXPECT_TRUE(pieces['f']->IsDestroyed());
}

TEST_F(FireAndFrost, AFrozenPieceCannotBePickedUpUnlessItBurnsToo) {
    Arrange({"zaa....."}, {{'z', PieceMask::Freezer}});
    Drop();
    ASSERT_TRUE(has(pieces['a'], PieceStatus::Freezing));
    Slide('a', +2);
    // The slide is refused, so the blocks are still at columns 1 and 2.
    EXPECT_EQ(Picture(), (BoardPicture{"zoo....."}));

    // Added to the frost, not put in its place, so the slide below succeeds with both marks set.
    pieces['a']->Status |= PieceStatus::Burning;
    Slide('a', +2);
    EXPECT_EQ(Picture(), (BoardPicture{"z..oo..."}));
}

TEST_F(FireAndFrost, TheFreezeEndsWhenTheFreezerGoes) {
    Arrange({"zaa....."}, {{'z', PieceMask::Freezer}});
    Drop();
    ASSERT_TRUE(has(pieces['a'], PieceStatus::Freezing));
    pieces['z']->Destroy(true);
    // No turn is played in between: destroying the freezer lifts the frost at once.
    EXPECT_FALSE(has(pieces['a'], PieceStatus::Freezing));
    Slide('a', -1);
    EXPECT_EQ(Picture(), (BoardPicture{"oo......"}));
}

}  // namespace
}  // namespace zorvane
