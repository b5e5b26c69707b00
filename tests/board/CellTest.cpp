#include "engine/render/SpriteRenderer.h"
#include "support/MatchTest.h"
#include "view/sprites/SprLayer.h"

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
    EXPECT_THAT(cell.Layers(), ElementsAre(tile, newer, older, number));
    EXPECT_EQ(dynamic_cast<SprLayer&>(*newer).SprRender.Order, 30);
    EXPECT_FALSE(cell.CanDropBasicLayer());

    int removals = 0;
    const Subscription counting =
        cell.OnRemoveCellLayer.Subscribe([&](LayerType, CellLayerMask) { ++removals; });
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
    EXPECT_THAT((std::vector{square.CellOf(0), square.CellOf(1), square.CellOf(2), square.CellOf(3)}),
                ElementsAre(Int2(4, 0), Int2(5, 0), Int2(4, 1), Int2(5, 1)));
    EXPECT_NE(pieces['a']->WholeDisplay(), nullptr);
    EXPECT_EQ(square.WholeDisplay(), nullptr);
}

}  // namespace
}  // namespace zorvane
