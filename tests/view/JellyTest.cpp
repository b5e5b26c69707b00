/*
 * Checks how soft pieces move and what they are drawn with, by reading the bones of their sprites
 * while pieces fall, are dragged or turn with the board. Most tests arrange a board, act through
 * events or the pointer, and compare bone scale, rotation and position with the state at rest. The
 * later tests cover the sprites chosen by theme and flip, the return of pooled objects, and the
 * camera's framing of the board.
 */
#include "engine/render/Camera.h"
#include "shell/pools/APool.h"
#include "shell/tuning/PrefabReference.h"
#include "support/MatchTest.h"
#include "view/Factory.h"
#include "view/displays/WholePieceDisplay.h"
#include "view/sprites/BoneTransRoot.h"
#include "view/themes/ThemeData.h"
#include "view/themes/ThemeManager.h"

namespace zorvane {
namespace {

class Jelly : public MatchTest {
protected:
    // Looked up anew on each call, because a flip replaces the sprite behind a piece. It needs a
    // piece that is drawn whole.
    SpriteSoftDisplay& SpriteOf(char letter) { return pieces.at(letter)->WholeDisplay()->SprDisplay(); }
    const Bone& BoneOf(char letter, int x = 0, int y = 0) {
        return SpriteOf(letter).SelectedBones()->BoneAt(x, y);
    }
};

TEST_F(Jelly, AFallStretchesBouncesAndSquashesWhatItLandsOn) {
    BoardPicture picture(12, "........");
    picture.front() = "a.......";
    picture.back() = "B..c....";
    Arrange(picture);
    Events().RequestDropPieces.Raise();

    // Holds the smallest height seen in x and the largest in y. The bone's `Scale.x` is what is
    // read as its height.
    Float2 heights{1, 1};
    float squashed = 1;
    for (int frame = 0; frame < 90; ++frame) {
        game->Step();
        heights = {std::min(heights.x, BoneOf('a').Local.Scale.x),
                   std::max(heights.y, BoneOf('a').Local.Scale.x)};
        squashed = std::min(squashed, BoneOf('B').Local.Scale.x);
        // Nothing lands on c, so it must stay still in every frame, also while its neighbours
        // wobble.
        EXPECT_TRUE(BoneOf('c').IsAtRest());
    }
    EXPECT_NEAR(heights.y, 1.2f, 0.01f);
    EXPECT_LT(heights.x, 0.9f);
    EXPECT_LT(squashed, 0.85f);
    EXPECT_TRUE(BoneOf('a').IsAtRest());
    EXPECT_EQ(SpriteOf('a').Object().Position(), Float2(0, 1));
    EXPECT_EQ(SpriteOf('a').GetOrder(), 30);
}

TEST_F(Jelly, ADragSwaysABlockedOneShuddersAndALockStrains) {
    Arrange({"a.......", "a.B.kk.."});
    game->Down({0.5f, 0.5f});
    game->Move({1.5f, 0.5f});
    // Column 1 is free, so the piece follows and sways. One column further stands B, and there the
    // drag turns into the stuck animation.
    EXPECT_FLOAT_EQ(BoneOf('a', 0, 1).Local.Rotation, 15);
    game->Move({2.5f, 0.5f});
    EXPECT_EQ(SpriteOf('a').CurrentAnim(), CustomAnim::Stuck);
    EXPECT_GT(BoneOf('a').Local.Position.x, 0.6f);
    game->Up({2.5f, 0.5f});
    game->Settle();

    game->Down({4.5f, 0.5f});
    game->Move({5.5f, 0.5f});
    // The lock is a child display of the piece. The cast to a reference throws if it is of another
    // kind, which fails the test.
    const auto& bar = dynamic_cast<SpriteSoftDisplay&>(*SpriteOf('k').ChildDisplay());
    EXPECT_LT(bar.SelectedBones()->BoneAt(0, 0).Local.Scale.y, 0.7f);
    EXPECT_EQ(bar.GetOrder(), SpriteOf('k').GetOrder() - 1);
}

TEST_F(Jelly, SpritesAndGhostsFollowTheThemeAndTheFlip) {
    Arrange({"A.......", "AA......"});
    const ThemeData& second = *Locator().PrefabRef->Sample2Theme;
    Locator().ThemeMgr->ChangeTheme(second);
    EXPECT_EQ(SpriteOf('A').MainRender().Image, second.Spr2x2_1.Yellow);
    EXPECT_EQ(pieces['A']->WholeDisplay()->LastSprDisplay().MainRender().Image, second.Spr2x2_1.Yellow);

    const SpriteRenderer& before = SpriteOf('A').MainRender();
    Board().FakeFlip();
    EXPECT_EQ(SpriteOf('A').MainRender().Image, second.Spr2x2_3.Yellow);
    // The two-by-two box at (0, 0) turns about the middle of the board, so its corner comes to (8
    // - 2, 16 - 2).
    EXPECT_EQ(SpriteOf('A').Object().Position(), Float2(6, 14));
    EXPECT_FALSE(before.IsLive()) << "the old rig must not stay in the picture";
}

TEST_F(Jelly, AnEmptiedBoardGivesEverythingBack) {
    const auto inUse = [] {
        int objects = 0;
        for (const PoolBase* pool : Locator().Factory->AllPools()) objects += pool->InUse();
        return objects;
    };
    Arrange({});
    // The empty board keeps some pooled objects of its own, so this count and not zero is what
    // must be reached again.
    const int cellsAlone = inUse();
    Arrange({"gg.ww..r", "gg.ww..r", "aa.kkkhr", "aa.B...."});
    Drop();
    Arrange({});
    // Effects of the drop are still out of their pools for a while and would be counted.
    game->Wait(3);
    EXPECT_EQ(inUse(), cellsAlone);
    EXPECT_TRUE(Events().OnDropAllSpriteCall.empty());
}

TEST_F(Jelly, TheBoardStaysInViewAndInPlaceOnAnyScreen) {
    Start();
    Camera& camera = *Locator().GCamera;
    for (const Int2 size : {Int2(540, 1260), Int2(768, 1024), Int2(1600, 900)}) {
        game->platform.display.SetSize(size);
        game->Step();
        camera.Object().Local.Rotation = 0;
        const Rect board{camera.WorldToScreen({0, 0}), camera.WorldToScreen({8, 16})};
        EXPECT_TRUE((Rect{{0, 0}, size}).Contains(board.Min) && (Rect{{0, 0}, size}).Contains(board.Max));
        camera.Object().Local.Rotation = 180;
        // Turned by 180 degrees, the far corner must land where the near one was, which holds only
        // if the camera turns about the board's centre.
        EXPECT_LT(Length(camera.WorldToScreen({8, 16}) - board.Min), 0.01f);
    }
}

}  // namespace
}  // namespace zorvane
