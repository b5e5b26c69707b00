/*
 * Plays turns on drawn boards, or raises single board events, and checks what can then be seen and
 * heard: beams, drops, banners, hammers, warnings and sounds. A typical test arranges a board,
 * raises a request, steps the game and asks the fixture's helpers what is playing at that moment.
 * The last string of a board picture is row 0, and in these boards a to e are blue while capitals
 * such as B and C are yellow. Sounds are taken out of a shared outbox as they are read, so a test
 * that times a sound empties the outbox first.
 */
#include "board/LevelManager.h"
#include "board/PieceDestroyData.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Scene.h"
#include "shell/pools/APool.h"
#include "shell/tuning/PrefabReference.h"
#include "support/MatchTest.h"
#include "view/Factory.h"
#include "view/displays/WholePieceDisplay.h"
#include "view/effects/FXConfig.h"
#include "view/effects/FXHelper.h"
#include "view/effects/LightStraightFX.h"
#include "view/effects/OutOfMoveFX.h"
#include "view/effects/PieceExplodeFX.h"
#include "view/effects/PieceShatterFX.h"
#include "view/effects/ShatterColorAppearFX.h"
#include "view/effects/WarningFX.h"
#include "view/sprites/SpriteRender.h"

namespace zorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The helpers look at the running game from two sides. `Playing` finds active effects of one type
// directly under the scene's root, while `Leftovers` searches every live component for anything
// not yet over, whatever its type. All of them need a started game, so `Arrange` or `Lose` comes
// first.
class Effects : public MatchTest {
protected:
    SceneObject& Root() const { return game->app.GetScene().Root(); }

    /// The pooled effects of that kind that are playing now.
    template <class T>
    std::vector<T*> Playing() const {
        // Only direct children of the root are visited, so an effect parented deeper is not found.
        // The result follows sibling order, which the tests that index into it depend on.
        std::vector<T*> found;
        for (SceneObject* object = Root().FirstChild(); object; object = object->NextSibling()) {
            if (T* effect = object->Get<T>(); effect && object->IsActive()) found.push_back(effect);
        }
        return found;
    }

    // Taking the outbox empties it, so each call returns the sounds since the last one, and items
    // of other kinds are thrown away with them.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const OutboxItem& item : game->platform.outbox.Take()) {
            if (item.Kind == OutboxKind::Sound) names.push_back(item.Name);
        }
        return names;
    }

    // One set of particle systems, shared by all bursts, so a count here is the sum over every
    // piece that has burst and still has drops in flight.
    static const ByColor<ParticleSystem*>& Drops() { return Locator().PrefabRef->PieceExplodeFX->Particles; }

    /// The sprites on `object` and below it that a picture would show: live, with some of a texture, not
    /// clear, and, when confined to a mask, with something to be confined to.
    static void Shown(const SceneObject& object, std::vector<const SpriteRenderer*>& found) {
        // Appends to `found` without clearing it, first the object's own sprites and then those of
        // its children, depth first. The caller passes an empty list when it wants one object's
        // picture alone.
        for (const auto& component : object.Components()) {
            const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get());
            if (!sprite || !sprite->IsLive() || !sprite->Image || !sprite->Image->Page || sprite->Tint.a <= 0)
                continue;
            // A sprite whose texture area has shrunk to nothing in either direction draws no
            // pixels, though it is live and tinted.
            const Float2 uv = sprite->Image->Uv.Size();
            if (uv.x * uv.y == 0 || (sprite->Mask && !sprite->Mask->Image)) continue;
            found.push_back(sprite);
        }
        for (const SceneObject* child = object.FirstChild(); child; child = child->NextSibling())
            Shown(*child, found);
    }

    /// What still plays: pooled effects out of their pools, particles in flight and words in the world.
    std::vector<std::string> Leftovers() const {
        // Each entry is a name or the words themselves, so that a failed `IsEmpty` prints what was
        // left. An effect counts until its pool has it back, even if it can no longer be seen.
        std::vector<std::string> found;
        game->app.GetScene().ForEachLive([&](Component& component) {
            const std::string& name = component.Object().Name;
            if (const auto* effect = dynamic_cast<OneShotFX*>(&component); effect && !effect->IsInPool())
                found.push_back(name);
            if (const auto* particles = dynamic_cast<ParticleSystem*>(&component);
                particles && particles->Count() > 0)
                found.push_back(name + " particles");
            if (const auto* words = dynamic_cast<TextRenderer*>(&component); words && words->Tint.a > 0)
                found.push_back(words->PlainText());
        });
        return found;
    }
};

// Compares the three colour channels one by one and leaves alpha out, so a fading sprite still
// matches its colour.
bool Near(Color a, Color b, float by) {
    return std::abs(a.r - b.r) <= by && std::abs(a.g - b.g) <= by && std::abs(a.b - b.b) <= by;
}

TEST_F(Effects, AClearedRowShinesAsItGoesBurstsInItsColoursAndShowsItsPoints) {
    // The c falls into the gap at column 4 and completes row 0 with five blue cells (aaa, b, c)
    // and three yellow ones (BBB).
    Arrange({"....c...", "aaab.BBB"});
    // Seen at the end of the frame in which the turn asks for the clear, and of the frame that destroys it.
    std::vector<std::size_t> beamsAt;
    // The events only raise this flag. The count is taken in the late update of the same frame,
    // when whatever the event set off already exists, and `exchange` lowers the flag so that each
    // frame is sampled once.
    bool looking = false;
    const Subscription asked =
        Events().OnPreDestroyPiece.Subscribe([&](const PieceDestroyData&, float) { looking = true; });
    const Subscription destroyed = Events().OnDestroyRow.Subscribe(
        [&](const PieceDestroyElement&, std::span<ICellLayer* const>, bool) { looking = true; });
    const Subscription seen = Events().OnLateUpdate.Subscribe([&] {
        if (std::exchange(looking, false)) beamsAt.push_back(Playing<LightStraightFX>().size());
    });
    Events().RequestDropPieces.Raise();
    game->Wait(0.5f + 0.25f + LightStraightFX::Duration + 0.1f);

    // No beam yet when the clear is asked for, and one when the row is destroyed. A third entry
    // would mean that a second clear took place.
    EXPECT_EQ(beamsAt, (std::vector<std::size_t>{0, 1}));
    EXPECT_THAT(Playing<LightStraightFX>(), IsEmpty());
    // At least three drops for each cell, in that cell's own colour. The white system must stay
    // empty, because this row was cleared by filling it and not by a shatter.
    EXPECT_GE(Drops().Blue->Count(), 5 * 3);
    EXPECT_GE(Drops().Yellow->Count(), 3 * 3);
    EXPECT_EQ(Drops().ShatterWhite->Count(), 0);
    EXPECT_THAT(game->Texts(), Contains("+" + std::to_string(Stats().Score)));
}

TEST_F(Effects, OnlyTheMarkedColumnsShineAndTheyShineWhite) {
    Arrange({"a......."});
    // Each bit marks one column. A beam stands in the middle of its column, at 1 + 0.5 and 6 +
    // 0.5, and halfway up the sixteen rows, turned by 90 degrees to run along the column.
    Events().OnShatterColumn.Raise(LineBit(1) | LineBit(6));
    const std::vector<LightStraightFX*> beams = Playing<LightStraightFX>();
    ASSERT_EQ(beams.size(), 2U);
    for (const auto& [beam, x] : {std::pair(beams[0], 1.5f), std::pair(beams[1], 6.5f)}) {
        EXPECT_EQ(beam->Object().Position(), Float2(x, 8));
        EXPECT_EQ(beam->Object().Local.Rotation, 90);
    }
    // The tint is read when the beam's time is up, so it is the colour the beam ends on.
    game->Wait(LightStraightFX::Duration);
    EXPECT_EQ(beams[0]->SprRender.Tint, Locator().GFXConfig->ShatterWhite);
}

TEST_F(Effects, EveryBeamReachesBothEndsOfItsLine) {
    Arrange({"a......."});
    // Row 3 has its centre line at y = 3.5 and must be lit from x = 0 to x = 8. Column 2 likewise
    // has x = 2.5 and runs from y = 0 to y = 16.
    const std::function<void()> row = [] {
        Events().OnPreDestroyPiece.Raise({.Elements = {{.Type = PieceDestroyType::ROW, .Value1 = 3}}}, 0);
    };
    const std::function<void()> column = [] { Events().OnShatterColumn.Raise(LineBit(2)); };
    for (const auto& [what, light, from, to] :
         {std::tuple("a row", row, Float2(0, 3.5f), Float2(8, 3.5f)),
          std::tuple("a column", column, Float2(2.5f, 0), Float2(2.5f, 16))}) {
        light();
        // All that the beam has lit from the frame it appears to the frame it goes.
        std::optional<Rect> lit;
        // Goes on while nothing has been lit yet, so a beam may appear some frames after its
        // event, and then until the last beam is gone. Sixty frames is the limit if it never comes
        // or never ends.
        for (int frame = 0; frame < 60 && (!lit || !Playing<LightStraightFX>().empty()); ++frame) {
            for (const LightStraightFX* beam : Playing<LightStraightFX>()) {
                const Rect now = beam->SprRender.WorldBounds();
                // Grows the rectangle to hold this frame's bounds too. A beam that sweeps along
                // its line need not cover both ends at once.
                lit = lit ? Rect{glm::min(lit->Min, now.Min), glm::max(lit->Max, now.Max)} : now;
            }
            game->Step();
        }
        ASSERT_TRUE(lit) << what;
        EXPECT_TRUE(lit->Contains(from) && lit->Contains(to))
            << what << " lit " << lit->Min.x << "," << lit->Min.y << " to " << lit->Max.x << ","
            << lit->Max.y;
    }
}

TEST_F(Effects, TheWarningPulsesWhileTheStackIsWithinThreeRowsOfTheTop) {
    Arrange({"a......."});
    const SceneObject& warning = Locator().PrefabRef->WarningFX->Object();
    for (const auto& [highest, inDanger] : {std::pair(12, false), std::pair(13, true), std::pair(15, true)}) {
        // The height is written straight into the stats, so the one small piece on the board does
        // not matter. The danger begins at 13, which is 16 - 3.
        Stats().HighestPiecesPos = highest;
        // Listeners to this event are called in numbered passes, so all passes are raised in turn,
        // as one finished drop.
        for (int order = 0; order < GameEvents::MaxOrderOnDoneDropPiece; ++order)
            Events().OnDoneDropPiece.Raise(order);
        EXPECT_EQ(Stats().IsInDanger, inDanger) << highest;
        EXPECT_EQ(warning.IsActive(), inDanger) << highest;
    }
    Events().RequestRestartLevel.Raise();
    game->Settle();
    EXPECT_FALSE(warning.IsActive());
}

TEST_F(Effects, TheDangerSignMakesWayForTheFlipCounterUntilTheBoardTurns) {
    // Fourteen of the sixteen rows are filled, which is within the danger zone. The letters
    // alternate because equal letters that touch would be drawn as one tall piece. The C stands
    // apart on the bottom row, with room to move one column to the right.
    BoardPicture tower(14, "a.......");
    for (std::size_t y = 0; y < tower.size(); y += 2) tower[y] = "b.......";
    tower.back() = "b...C...";
    Arrange(tower);
    Drop();
    const WarningFX& warning = *Locator().PrefabRef->WarningFX;
    ASSERT_TRUE(warning.Object().IsActive());
    const auto signShows = [&] { return std::ranges::all_of(warning.Sign, &Component::IsLive); };
    EXPECT_TRUE(signShows());

    // Both stand on the frame's top edge, the counter in front.
    Stats().GravityTurn = 3;
    // The sign gives way in a frame update and not at the moment the counter is set, so one step
    // is needed before looking.
    game->Step();
    EXPECT_FALSE(signShows());
    Slide('C', +1);
    // Proves that the slide really turned the board. Without this the checks below could pass for
    // another reason.
    ASSERT_EQ(Locator().GCamera->Object().Local.Rotation, 180);
    EXPECT_TRUE(warning.Object().IsActive());
    EXPECT_TRUE(signShows());
}

TEST_F(Effects, APieceThatBreaksUpFlashesAndSwellsInAPictureOfItselfWhetherDrawnWholeOrBlockByBlock) {
    struct Case {
        const char* name;
        BoardPicture board;
        bool drawnWhole;
    };
    const Case cases[] = {
        {"a bar, drawn whole", {"ww......", "ww......", "........", "AAA....."}, true},
        {"four blue blocks", {"ww......", "ww......", "........", "cc......", "cc......"}, false},
        {"four yellow blocks", {"ww......", "ww......", "........", "CC......", "CC......"}, false},
    };
    for (const auto& [name, board, drawnWhole] : cases) {
        SCOPED_TRACE(name);
        // The two-by-two w falls through the empty row onto the piece in the bottom left corner,
        // which breaks up under it.
        Arrange(board);
        const PiecePtr crushed = pieces.at(board.back()[0]);
        ASSERT_EQ(crushed->WholeDisplay() != nullptr, drawnWhole);
        // The picture, the place and the colour are noted before the drop, since the piece is gone
        // from the board by the time its effect is compared with them.
        const Sprite* own = drawnWhole ? crushed->WholeDisplay()->SprDisplay().MainRender().Image : nullptr;
        const Float2 corner(crushed->Position());
        // For AAA in the corner this is (0, 0) to (3, 1).
        const Rect cells{corner, corner + Float2(crushed->Width(), crushed->Height())};
        const Color colour = Locator().GFXConfig->GetCellLayerColor(crushed->CellColor());

        Events().RequestDropPieces.Raise();
        int framesShown = 0;
        bool flashed = false;
        for (int frame = 0; frame < 2 * 60; ++frame) {
            game->Step();
            const std::vector<PieceShatterFX*> playing = Playing<PieceShatterFX>();
            if (playing.empty()) continue;
            ASSERT_EQ(playing.size(), 1U);
            std::vector<const SpriteRenderer*> shown;
            Shown(playing[0]->Object(), shown);
            // The picture covers the piece; the light that sweeps over it is no picture.
            const auto picture = std::ranges::find_if(shown, [&](const SpriteRenderer* sprite) {
                if (sprite->Surface.Additive) return false;
                const Rect bounds = sprite->WorldBounds();
                // Half a cell is allowed on each side, so the sprite must reach the centres of the
                // corner cells. For AAA those are (0.5, 0.5) and (2.5, 0.5). A single block of a
                // larger piece does not pass.
                return bounds.Contains(cells.Min + 0.5f) && bounds.Contains(cells.Max - 0.5f);
            });
            if (picture == shown.end()) continue;
            const SpriteRenderer& sprite = **picture;
            if (framesShown++ == 0) {
                // It starts where the piece was drawn, as the piece was drawn.
                EXPECT_TRUE(cells.Grown(0.1f).Contains(sprite.WorldBounds().Min));
                EXPECT_TRUE(cells.Grown(0.1f).Contains(sprite.WorldBounds().Max));
                if (drawnWhole) {
                    EXPECT_EQ(sprite.Image, own);
                } else {
                    EXPECT_TRUE(Near(sprite.Tint, colour, 0.25f));
                }
            }
            // One frame is enough, but both must hold in it: a strong wash over the sprite and a
            // tint that has gone to nearly white.
            flashed |= sprite.Surface.Wash.a >= 0.8f && Near(sprite.Tint, White, 0.1f);
        }
        // Shown for the most of the half second that the clip lasts, and then given back.
        EXPECT_GE(framesShown, 12);
        EXPECT_TRUE(flashed);
        EXPECT_THAT(Playing<PieceShatterFX>(), IsEmpty());
    }
}

TEST_F(Effects, ABreakUpThatServedAPieceDrawnWholeKeepsNoCopyOfItForBlocks) {
    Arrange({"cc......", "cc......", "AAA....."});
    // One effect object is played three times, for blocks, for a whole piece and for blocks again,
    // because anything the second play leaves behind can only show in the third.
    PieceShatterFX& fx = Locator().Factory->GetPieceShatterFX();
    const auto pictures = [&](const Piece& piece) {
        fx.PlayAnim(piece, piece.CellColor());
        game->Step();
        std::vector<const SpriteRenderer*> shown;
        Shown(fx.Object(), shown);
        std::vector<const Sprite*> images;
        for (const SpriteRenderer* sprite : shown) images.push_back(sprite->Image);
        return images;
    };
    // The sprites are compared by address and in tree order, so the third play must show exactly
    // what the first did, with nothing added.
    const std::vector<const Sprite*> ownPictures = pictures(*pieces.at('c'));
    EXPECT_THAT(pictures(*pieces.at('A')),
                Contains(pieces.at('A')->WholeDisplay()->SprDisplay().MainRender().Image));
    EXPECT_EQ(pictures(*pieces.at('c')), ownPictures);
}

TEST_F(Effects, HammersFlyOnlyAtBiggerPiecesOfTheirColour) {
    // The blue pieces are a and e with two cells, and c and d with one. Only the first two are
    // worth a hammer.
    Arrange({"aa.C...c", "BB.d..ee"});
    game->platform.outbox.Take();
    FXHelper& effects = *Locator().FXHelper;
    // There is no white piece on the board, so the call reports that it did nothing, and no blow
    // is heard in the second that follows.
    EXPECT_FALSE(effects.ShowShatterColorFX({2, 0}, CellLayerColor::WHITE));
    game->Wait(1);
    EXPECT_THAT(Sounds(), Not(Contains("Play_Hammer_Smash")));

    ASSERT_TRUE(effects.ShowShatterColorFX({2, 0}, CellLayerColor::COLOR1));
    const float flight = Locator().GFXConfig->DelayHammerShatterActive;
    // The two blue pairs, in the order of the board's list, which counts the pieces that are not hit too.
    std::vector<int> orders;
    for (const SpriteRender* hammer : Playing<SpriteRender>()) orders.push_back(hammer->SprRender.Order);
    std::vector<int> expected;
    const auto& list = Board().Pieces();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The draw order is 100 plus ten for each place in the list, so a piece at index 2 gets a
        // hammer of order 120. The gaps of ten keep the hammers apart.
        if (list[i] == pieces.at('a') || list[i] == pieces.at('e')) expected.push_back(100 + 10 * int(i));
    }
    EXPECT_THAT(orders, testing::UnorderedElementsAreArray(expected));
    // The blow falls at half of the flight time. It must not be heard one frame before that and
    // must be heard one frame after.
    game->Wait(flight / 2 - Harness::FrameTime);
    EXPECT_THAT(Sounds(), Not(Contains("Play_Hammer_Smash")));
    game->Wait(2 * Harness::FrameTime);
    EXPECT_THAT(Sounds(), Contains("Play_Hammer_Smash"));
    game->Wait(flight);
    EXPECT_THAT(Playing<SpriteRender>(), IsEmpty());
}

TEST_F(Effects, ACombosBannerComesFirstThenThePraiseAndThenThePointsAsOne) {
    // The c is two cells tall and drops two rows, filling column 4 of rows 0 and 1 together, so
    // both rows clear as one combo.
    Arrange({"....c...", "....c...", "aaab.CCC", "ddde.FFF"});
    game->platform.outbox.Take();
    Events().RequestDropPieces.Raise();
    // The frame in which each is first seen.
    std::map<std::string, int> seen;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        game->Step();
        // `try_emplace` keeps the first frame and ignores later sightings. Words and sounds share
        // the map, so their frames can be compared directly.
        for (const std::string& text : game->Texts()) seen.try_emplace(text, frame);
        for (const std::string& sound : Sounds()) seen.try_emplace(sound, frame);
    }
    const std::string points = "+" + std::to_string(Stats().Score);
    ASSERT_TRUE(seen.contains("x2") && seen.contains("Play_Congrat") && seen.contains(points));
    EXPECT_LT(seen.at("x2"), seen.at("Play_Congrat"));
    // The points are looked up by the whole score of the turn, so separate numbers for the two
    // rows would not be found under this key.
    EXPECT_LT(seen.at("Play_Congrat"), seen.at(points));
    EXPECT_EQ(game->platform.audio.Switches.at("Praise"), "1");
}

TEST_F(Effects, ARowOfOneColourFliesUpIntoTheHammerThatItEarns) {
    Arrange({"....c...", "aaab.dde"}, true);
    game->platform.outbox.Take();
    // Empty until the row is destroyed, and from then on the number of frames since, which is the
    // clock for all times below.
    std::optional<int> burstAt;
    const Subscription destroyed = Events().OnDestroyRow.Subscribe(
        [&](const PieceDestroyElement&, std::span<ICellLayer* const>, bool isSameColor) {
            EXPECT_TRUE(isSameColor);
            burstAt = 0;
        });
    std::map<std::string, int> seen;
    Events().RequestDropPieces.Raise();
    for (int frame = 0; frame < 3 * 60; ++frame) {
        game->Step();
        // Sounds made before the burst stay in the outbox and are read at frame 0. A hammer heard
        // too early would therefore be noted as 0 and fail the check.
        if (!burstAt) continue;
        // The effect has to be playing from the very frame of the burst, or its end would be noted
        // at frame 0.
        if (Playing<ShatterColorAppearFX>().empty()) seen.try_emplace("burst over", *burstAt);
        for (const std::string& sound : Sounds()) seen.try_emplace(sound, *burstAt);
        ++*burstAt;
    }
    EXPECT_EQ(Drops().Blue->Count(), 0);
    // 0.85 s of flight, then half a second for the trails to fade.
    EXPECT_NEAR(seen.at("Play_Hammer_Create"), 51, 1);
    // At 60 frames a second 0.85 s is 51 frames, and 1.35 s is 81. One frame either way is
    // allowed.
    EXPECT_NEAR(seen.at("burst over"), 81, 1);
    const auto hammer = std::ranges::find_if(
        Stats().HangingPieces, [](const PiecePtr& piece) { return piece->Is(PieceMask::Shatter); });
    // Stops the test here if no hammer hangs, since the lines below dereference the iterator.
    ASSERT_NE(hammer, Stats().HangingPieces.end());
    EXPECT_EQ((*hammer)->CellColor(), CellLayerColor::COLOR1);
    EXPECT_TRUE((*hammer)->WholeDisplay()->SprDisplay().Object().IsActiveInTree());
}

TEST_F(Effects, TheDropsOfARowOfOneColourLandOnTheirHammerWhereverItWaits) {
    Arrange({"....c...", "aaab.dde"}, true);
    // Seven hammers earned earlier in the turn fill the top row, so this one waits in the row below.
    for (int earlier = 0; earlier < 7; ++earlier)
        Locator().LevelMgr->BookShatterColorPiece(CellLayerColor::COLOR2);
    // The column for the next hammer. Its centre is x = 3.5, and the row below the top one is row
    // 14 with its centre at y = 14.5, which gives the landing point checked at the end.
    Stats().BookColorShatterPosition = 3;
    game->platform.outbox.Take();
    Events().RequestDropPieces.Raise();
    bool created = false;
    for (int frame = 0; frame < 3 * 60 && !created; ++frame) {
        game->Step();
        created = std::ranges::count(Sounds(), "Play_Hammer_Create") > 0;
    }
    ASSERT_TRUE(created);
    // The trails still fade, and the drops rest where they flew.
    game->Wait(0.1f);
    const std::vector<ShatterColorAppearFX*> bursts = Playing<ShatterColorAppearFX>();
    ASSERT_EQ(bursts.size(), 1U);
    std::vector<Float2> landings;
    for (const SceneObject* drop = bursts[0]->Object().FirstChild(); drop; drop = drop->NextSibling()) {
        // Children that are not active are spare drops which took no part in this burst.
        if (drop->IsActive()) landings.push_back(drop->Position());
    }
    // Eight cells in the row, each sending its full number of drops, and all of them end at the
    // same point.
    EXPECT_EQ(landings.size(), 8U * ShatterColorAppearFX::ParticlePerCell);
    EXPECT_THAT(landings, testing::Each(Float2(3.5f, 14.5f)));
}

TEST_F(Effects, NothingOfAMatchPlaysOnOverTheNextBoardOrTheMenu) {
    const BoardPicture clear = {"....c...", "aaab.BBB"};
    const BoardPicture combo = {"....c...", "....c...", "aaab.CCC", "ddde.FFF"};
    const BoardPicture oneColour = {"....c...", "aaab.dde"};
    // How the match is left, and the event after which the next board or the menu is up.
    struct Ending {
        std::function<void()> ask;
        Event<> GameEvents::*done;
    };
    const Ending restart{[] { Events().RequestRestartLevel.Raise(); }, &GameEvents::OnLevelStart};
    const Ending goHome{[] { Events().RequestStopPlayingAndGoHome.Raise(); }, &GameEvents::OnLevelEnd};
    const struct {
        const char* what;
        std::optional<BoardPicture> turn;
        Ending end;
    } cases[] = {
        {"a restart asked for during a clear, whose points then rise", clear, restart},
        {"a restart asked for during a combo", combo, restart},
        {"going home asked for during a combo", combo, goHome},
        {"going home asked for while a row of one colour flies up", oneColour, goHome},
        {"a restart while the match is out of moves", std::nullopt, restart},
    };
    for (const auto& each : cases) {
        // A request made during a turn waits for its end, when its banners and bursts still play.
        if (each.turn) {
            Arrange(*each.turn, true);
            Events().RequestDropPieces.Raise();
        } else {
            Lose();
            ASSERT_TRUE(Locator().PrefabRef->OutOfMoveFX->Object().IsActive());
        }
        // The subscription is made before the request, so an event raised at once is not missed.
        // It is declared after `done` and so goes first, which keeps its reference valid.
        bool done = false;
        const Subscription up = (Events().*each.end.done).Subscribe([&] { done = true; });
        each.end.ask();
        for (int frame = 0; frame < 10 * 60 && !done; ++frame) game->Step();
        ASSERT_TRUE(done) << each.what;
        game->Step();
        EXPECT_THAT(Leftovers(), IsEmpty()) << each.what;

        // The first points of the next match are its own alone.
        ASSERT_TRUE(Stats().IsPlaying || game->Tap("PLAY")) << each.what;
        Arrange(clear);
        Events().RequestDropPieces.Raise();
        std::set<std::string> points;
        for (int frame = 0; frame < 5 * 60; ++frame) {
            game->Step();
            for (const std::string& text : game->Texts())
                if (text.starts_with('+')) points.insert(text);
        }
        // The set must hold one text, equal to the whole new score. Points left over from the old
        // match would be a second entry, and a score carried over would change the first.
        EXPECT_THAT(points, ElementsAre("+" + std::to_string(Stats().Score))) << each.what;
    }
}

}  // namespace
}  // namespace zorvane
