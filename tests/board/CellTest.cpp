/*
 * Checks how a cell stacks its layers, how the blocks of a piece are numbered and joined, and what
 * a layer keeps on its way through the pool. The tests add layers straight to an empty cell of the
 * match's board and look at them again after removal, and the last one switches themes meanwhile.
 */
#include "engine/render/SpriteRenderer.h"
#include "support/MatchTest.h"
#include "view/Factory.h"
#include "view/sprites/SprLayer.h"
#include "view/themes/ThemeData.h"
#include "view/themes/ThemeManager.h"

namespace zorvane {
namespace {

using Cells = MatchTest;
using testing::ElementsAre;

TEST_F(Cells, LayersStackByTypeWithTheNewestOfATypeLowest) {
    Arrange({});
    Cell& cell = Board()[{3, 3}];
    const auto add = [&cell](LayerType type, CellLayerMask mask) {
        return &cell.AddSprLayer(type, mask, LayerTextureId::Spr1111, CellLayerColor::COLOR1);
    };
    ICellLayer* tile = add(LayerType::Background, CellLayerMask::Background);
    EXPECT_TRUE(cell.CanDropBasicLayer());
    ICellLayer* number = add(LayerType::Number, CellLayerMask::None);
    ICellLayer* older = add(LayerType::Normal, CellLayerMask::Placeable);
    ICellLayer* newer = add(LayerType::Normal, CellLayerMask::Placeable);
    // The list runs from lowest to highest: the two normal layers sit between the tile and the
    // number, and the one added last goes beneath the other.
    EXPECT_THAT(cell.Layers(), ElementsAre(tile, newer, older, number));
    EXPECT_EQ(dynamic_cast<SprLayer&>(*newer).SprRender.Order, 30);
    EXPECT_FALSE(cell.CanDropBasicLayer());

    int removals = 0;
    const Subscription counting =
        cell.OnRemoveCellLayer.Subscribe([&](LayerType, CellLayerMask) { ++removals; });
    // One call takes away both placeable layers, yet the removal event is raised only once.
    cell.RemoveLayer(CellLayerMask::Placeable, true);
    EXPECT_THAT(cell.Layers(), ElementsAre(tile, number));
    EXPECT_TRUE(older->IsInPool());
    EXPECT_EQ(removals, 1);
}

TEST_F(Cells, BlocksAreNumberedBreadthFirstAndWearTheirNeighbours) {
    Arrange({"aa..bb..", "a...bb.."});
    std::vector<LayerTextureId> textures;
    for (const PieceNodeConnect& block : pieces['a']->Node().NodeConnects)
        textures.push_back(pieces['a']->GetTextureId(block));
    EXPECT_THAT(textures,
                ElementsAre(LayerTextureId::Spr1110, LayerTextureId::Spr0011, LayerTextureId::Spr1101));

    const Piece& square = *pieces['b'];
    // From 4, 0 the right neighbour comes before the upper one, and 5, 1 comes last because it is
    // two steps away.
    EXPECT_THAT((std::vector{square.CellOf(0), square.CellOf(1), square.CellOf(2), square.CellOf(3)}),
                ElementsAre(Int2(4, 0), Int2(5, 0), Int2(4, 1), Int2(5, 1)));
    EXPECT_NE(pieces['a']->WholeDisplay(), nullptr);
    EXPECT_EQ(square.WholeDisplay(), nullptr);
}

TEST_F(Cells, ALayerComesBackFromItsPoolWithItsLookButNoOwnerTagOrMask) {
    Arrange({"a......."});
    Cell& cell = Board()[{3, 3}];
    auto& used = dynamic_cast<SprLayer&>(cell.AddSprLayer(LayerType::Normal, CellLayerMask::None,
                                                          LayerTextureId::Spr1111, CellLayerColor::NONE));
    used.SetData(LayerType::Normal, LayerTextureId::Spr1000, CellLayerColor::COLOR2);
    // SetData gives a normal layer the placeable mask, although it was added with none. That makes
    // the empty mask after pooling a real change.
    EXPECT_EQ(used.Mask, CellLayerMask::Placeable);
    used.ChangeColor(CellLayerColor::COLOR1, true);
    // ChangeColor leaves ColorId alone, so the colour expected after pooling is still the one from
    // SetData.
    EXPECT_EQ(used.ColorId, CellLayerColor::COLOR2);
    used.Tag = 10;
    used.SetPiece(*pieces['a']);
    cell.RemoveLayer(used);

    // The pool hands out the layers that went back before this one first.
    std::vector<SprLayer*> others;
    for (SprLayer* taken = &Locator().Factory->GetSprLayer(); taken != &used;
         taken = &Locator().Factory->GetSprLayer()) {
        others.push_back(taken);
        // The limit ends the loop if the layer never comes out of the pool again.
        ASSERT_LT(others.size(), 1000u);
    }
    EXPECT_EQ(used.Mask, CellLayerMask::None);
    EXPECT_EQ(used.Tag, 0);
    EXPECT_TRUE(used.Destroyable());
    EXPECT_EQ(used.GetPiece(), nullptr);
    // The look outlives the pool, so whoever takes a layer out has to set its texture, type and
    // colour.
    EXPECT_EQ(used.Id, LayerTextureId::Spr1000);
    EXPECT_EQ(used.Type, LayerType::Normal);
    EXPECT_EQ(used.ColorId, CellLayerColor::COLOR2);
}

// Both themes are empty because the test tells them apart by address alone. They are not local to
// the test, since ChangeTheme stores a pointer to the theme.
const ThemeData dusk{}, dawn{};

TEST_F(Cells, ALayerFollowsTheThemeOnlyWhileItIsOutOfItsPool) {
    Arrange({});
    Cell& cell = Board()[{3, 3}];
    const auto add = [&cell]() -> BaseCellLayer& {
        return dynamic_cast<BaseCellLayer&>(cell.AddSprLayer(
            LayerType::Normal, CellLayerMask::Placeable, LayerTextureId::Spr1111, CellLayerColor::COLOR1));
    };
    ThemeManager& themes = *Locator().ThemeMgr;
    BaseCellLayer& layer = add();
    EXPECT_EQ(layer.Theme(), Stats().SelectedThemeData);
    themes.ChangeTheme(dusk);
    EXPECT_EQ(layer.Theme(), &dusk);

    cell.RemoveLayer(layer);
    themes.ChangeTheme(dawn);
    // The pooled layer has missed the change to dawn, while the layer added next already wears it.
    EXPECT_EQ(layer.Theme(), &dusk);
    EXPECT_EQ(add().Theme(), &dawn);
    // Without this, SelectedThemeData would go on pointing at dawn after the test.
    themes.ChangeTheme(*Locator().PrefabRef->SampleTheme);
}

}  // namespace
}  // namespace zorvane
