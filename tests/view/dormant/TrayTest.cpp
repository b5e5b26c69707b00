/*
 * Checks the tray of pieces from the touch to the board. A selection area picks the slot under the
 * finger and passes the drag on to it, and the slot animates its lift and its size by itself.
 * Other tests call the slot directly to reach one state at a time, such as dropped or refilled,
 * and the last one asks whether a slot's cells fit anywhere on the board.
 */
#include <array>

#include "board/dormant/SelectionArea.h"
#include "board/dormant/TrayDrop.h"
#include "board/pieces/PieceData.h"
#include "board/supply/PieceCollection.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "shell/tuning/PrefabReference.h"
#include "support/MatchTest.h"
#include "view/Factory.h"
#include "view/Layers.h"
#include "view/dormant/PieceLevelSelector.h"
#include "view/dormant/PiecePlacement.h"
#include "view/sprites/SprLayer.h"

namespace zorvane {
namespace {

/// Three slots under the board, a little apart.
class Tray : public MatchTest {
protected:
    void SetUp() override {
        Arrange({});
        // The centres lie at x = 1.5, 4.5 and 7.5, and each collider reaches one unit to both
        // sides, so a gap one unit wide is left between neighbours, such as from 2.5 to 3.5.
        for (int i = 0; i < 3; ++i) slots[i] = &makeSlot({1.5f + 3 * i, -3});
        area =
            &game->app.GetScene().Root().AddChild("Tray").Add<SelectionArea>(*slots[0], *slots[1], *slots[2]);
    }

    std::array<PiecePlacement*, 3> slots{};
    SelectionArea* area = nullptr;

    // The slots' own mouse methods are given screen points, while the game's Down, Move and Up are
    // given world points.
    Float2 toScreen(Float2 world) const { return game->app.GetScene().MainCamera->WorldToScreen(world); }

private:
    PiecePlacement& makeSlot(Float2 at) {
        SceneObject& slot = game->app.GetScene().Root().AddChild("Slot");
        slot.Local.Position = at;
        slot.Layer = ObjectLayers::SelectionPiece;
        auto& collider = slot.Add<BoxCollider>(Rect{{-1, -1}, {1, 1}});
        SceneObject& lift = slot.AddChild("Lift");
        auto& placement = slot.Add<PiecePlacement>(lift, lift.AddChild("Pivot"), collider);
        placement.Init();
        return placement;
    }
};

TEST_F(Tray, TheFingerTakesTheSlotUnderItAndDragsItFasterThanItMoves) {
    game->Down({4.5f, -3});
    ASSERT_EQ(area->SelectedPiece(), slots[1]);
    EXPECT_TRUE(slots[1]->IsSelected());

    game->Move({5.5f, -3});
    // The finger moved by 1 and the slot by 1.2, counted from where the slot lay at the touch.
    EXPECT_NEAR(slots[1]->Object().Position().x, 4.5f + 1.2f, 1e-4f);
    EXPECT_NEAR(slots[0]->Object().Position().x, 1.5f, 1e-4f);

    game->Up({5.5f, -3});
    EXPECT_EQ(area->SelectedPiece(), nullptr);
    EXPECT_FALSE(slots[1]->IsSelected());

    // This point is in the gap between the first two slots and also above them, so no slot may be
    // taken.
    game->Down({3, 0.5f});
    EXPECT_EQ(area->SelectedPiece(), nullptr);
    game->Up({3, 0.5f});
}

TEST_F(Tray, ASlotFromTheFactoryTakesTheFingerToo) {
    Factory& factory = *Locator().Factory;
    PiecePlacement& pooled = factory.GetPiecePlacement();
    pooled.Object().SetPosition({4.5f, -7});
    // One slot fills all three places, so the test needs only the pooled one.
    auto& tray = game->app.GetScene().Root().AddChild("Pooled").Add<SelectionArea>(pooled, pooled, pooled);
    // One unit right of the slot's centre and one above it, so the factory's slot must bring a
    // collider that reaches this far.
    game->Down({5.5f, -6});
    EXPECT_EQ(tray.SelectedPiece(), &pooled);
    game->Up({5.5f, -6});
    factory.ReturnPiecePlacement(pooled);
}

TEST_F(Tray, AHeldPieceLiftsAndGrowsAndSettlesBackAtTheSameRate) {
    PiecePlacement& slot = *slots[0];
    const auto lift = [&slot] { return slot.SelectedTrans.Local.Position.y; };
    slot.MouseDown(toScreen({1.5f, -3}));
    game->Step(3);
    // Three steps make a third of the way: the lift is linear and stands at 2/3 of 2 units. The
    // size eases out with the cube of what is left, 1 - (2/3)^3 = 19/27, which puts the scale at
    // about 0.85 between 0.5 and 1.
    EXPECT_NEAR(lift(), 2.0f / 3, 1e-4f);
    EXPECT_NEAR(slot.Pivot.Local.Scale.x, 0.5f + 0.5f * (1 - 8.0f / 27), 1e-4f);

    // More steps than the way needs, so the values must stop exactly at their ends.
    game->Step(10);
    EXPECT_FLOAT_EQ(lift(), 2);
    EXPECT_FLOAT_EQ(slot.Pivot.Local.Scale.x, 1);

    slot.MouseUp({});
    game->Step(3);
    // On the way down the lift again loses 2/3 in three steps, from 2 to 4/3.
    EXPECT_NEAR(lift(), 4.0f / 3, 1e-4f);
    game->Step(10);
    EXPECT_FLOAT_EQ(lift(), 0);
    EXPECT_FLOAT_EQ(slot.Pivot.Local.Scale.x, 0.5f);
}

TEST_F(Tray, TheSelectorPutsAPieceOfItsCollectionInEverySlotAtRest) {
    // Leaves the last slot hidden, dragged away and dropped, so that the refill has each of these
    // states to undo.
    slots[2]->SetActive(false);
    slots[2]->MouseDown(toScreen({7.5f, -3}));
    slots[2]->MouseDrag(toScreen({8.5f, -2}));
    slots[2]->DoneDropped();

    const PieceCollection& collection = *Locator().PrefabRef->SavedCollection;
    PieceLevelSelector(collection).SetNext3Piece(*area);
    for (PiecePlacement* slot : slots) {
        ASSERT_NE(slot->Data(), nullptr);
        // Looking the piece up by its own mask and shape shows that it came from this collection.
        EXPECT_NE(collection.GetData(slot->Data()->Mask, slot->Data()->Shape), nullptr);
        EXPECT_TRUE(slot->Object().IsActive());
        EXPECT_FALSE(slot->IsDropped());
        EXPECT_TRUE(slot->Collider.IsEnabled());
        EXPECT_FLOAT_EQ(slot->Pivot.Local.Scale.x, 0.5f);
    }
    // The drag had moved the slot, and the refill must bring it home.
    EXPECT_EQ(slots[2]->Object().Local.Position, Float2(7.5f, -3));
}

TEST_F(Tray, ADroppedPieceHidesItsLayersAndGivesThemBackOneByOne) {
    PiecePlacement& slot = *slots[0];
    SprLayer& layer = Locator().Factory->GetSprLayer();
    layer.SetData(LayerType::Normal, CellLayerMask::None, LayerTextureId::Spr1111, CellLayerColor::COLOR1);
    layer.Object().SetParent(slot.Pivot);
    slot.Layers().push_back(&layer);

    slot.DoneDropped();
    EXPECT_TRUE(slot.IsDropped());
    EXPECT_FALSE(slot.Collider.IsEnabled());
    EXPECT_FALSE(layer.Object().IsActive());

    slot.RemoveLastLayer();
    EXPECT_TRUE(slot.Layers().empty());
    EXPECT_TRUE(layer.IsInPool());
    // With no layer left, the call must only log and leave the slot as it is.
    slot.RemoveLastLayer();
    EXPECT_TRUE(log.Has("no layer to remove"));
}

TEST_F(Tray, APieceFitsWhereItLastFittedOrAtTheFirstPlaceColumnByColumn) {
    struct Case {
        const char* name;
        std::vector<Int2> cells;
        Int2 cached;
        bool fits;
        Int2 cachedAfter;
    };
    const std::vector<Int2> bar{{0, 0}, {1, 0}};
    std::vector<Int2> tower;
    // Seventeen cells in one column, more than the board has room for.
    for (int y = 0; y <= 16; ++y) tower.emplace_back(0, y);
    const Case cases[] = {
        {"where it fitted last", bar, {3, 0}, true, {3, 0}},
        {"above the block in the first column rather than beside it", bar, {0, 0}, true, {0, 2}},
        {"too tall for the board", tower, {0, 0}, false, {0, 0}},
        {"a slot without cells", {}, {0, 0}, false, {0, 0}},
    };
    // Columns 0 and 2 are filled two rows high. From {0, 0} the bar is blocked at rows 0 and 1 of
    // the first column and fits at {0, 2}; a search row by row would have found {3, 0} first.
    Arrange({"a.B.....", "a.B....."});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PiecePlacement& slot = *slots[0];
        slot.RelateCellPosition() = c.cells;
        slot.CacheCanDropPosition() = c.cached;
        EXPECT_EQ(CanDropToBoard(Board(), slot), c.fits);
        // A failed search must leave the cached position as it was.
        EXPECT_EQ(slot.CacheCanDropPosition(), c.cachedAfter);
    }
}

}  // namespace
}  // namespace zorvane
