/*
 * Checks a piece that counts down turns and then flips the whole board. Its countdown sets
 * GravityTurn in the shared Stats, and the turn's end rotates the camera to match that value. Some
 * tests set GravityTurn by hand to get a flip without waiting for the countdown.
 */
#include "board/dormant/CountdownText.h"
#include "board/dormant/DormantTest.h"
#include "board/dormant/GravityPiece.h"
#include "engine/render/Camera.h"

namespace zorvane {
namespace {

using Gravity = DormantTest;

// Degrees: 0 for an upright board and 180 for a flipped one.
float cameraTurn() {
    return Global::Instance->GCamera->Object().Local.Rotation;
}

TEST_F(Gravity, AfterFourTurnsItTurnsTheBoardOverInTheSameTurn) {
    Arrange({"v.......", "v..aa..."}, {{'v', PieceMask::Gravity}});
    auto& gravity = As<GravityPiece>('v');
    EXPECT_EQ(CountdownText(gravity), "4");
    for (int turn = 1; turn <= 3; ++turn) Drop();
    EXPECT_EQ(CountdownText(gravity), "1");
    EXPECT_FALSE(gravity.IsActived());
    EXPECT_EQ(cameraTurn(), 0);

    // The fourth turn uses up the count and also performs the flip, with the full 6 still left in
    // GravityTurn afterwards.
    Drop();
    EXPECT_TRUE(gravity.IsActived());
    EXPECT_EQ(Stats().GravityTurn, 6);
    EXPECT_EQ(cameraTurn(), 180);
    EXPECT_EQ(CountdownText(gravity), "");
    EXPECT_EQ(gravity.Display()->CellLayers().front()->Id, LayerTextureId::Spr1111);
}

TEST_F(Gravity, ItsNumberStaysUprightOnAFlippedBoard) {
    Arrange({"v.......", "v..aa..."}, {{'v', PieceMask::Gravity}});
    const auto* number = pieces['v']->Display()->CellLayers().front()->Object().GetInChildren<NumberLayer>();
    // Stops the test here, because the pointer is followed below.
    ASSERT_NE(number, nullptr);
    Stats().GravityTurn = 2;
    Drop();
    // Half a turn on the number and half a turn on the camera add up to 360, so it reads upright.
    // Two turns do not use up the count of 4, so the number is still there.
    EXPECT_EQ(number->Object().Local.Rotation, 180);
    Stats().GravityTurn = 0;
    Drop();
    EXPECT_EQ(cameraTurn(), 0);
    EXPECT_EQ(number->Object().Local.Rotation, 0);
}

TEST_F(Gravity, AClearedRowTakesAllOfIt) {
    Arrange({"v......d", "vAAAbbbc"}, {{'v', PieceMask::Gravity}});
    Drop();
    EXPECT_TRUE(pieces['v']->IsDestroyed());
    // Only the bottom row is full, yet the block of 'v' in the row above goes too; 'd' is all that
    // remains and falls to the floor.
    EXPECT_EQ(Picture(), (BoardPicture{".......o"}));
}

}  // namespace
}  // namespace zorvane
