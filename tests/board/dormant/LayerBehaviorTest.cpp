/*
 * Sends destroy events into one cell and watches how its layers react. The cell offers an event to
 * the block first, and the tile below hears it only if no reaction of the block used it up. Lay
 * builds a fresh cell and has to run before anything else in a test; Add then attaches the
 * reactions under test. A counting reaction on the tile shows how many events got through.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include "board/dormant/ChangeSpriteBehavior.h"
#include "board/dormant/DestroyNormalBehavior.h"
#include "board/dormant/SteelLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/tuning/PrefabReference.h"
#include "support/MatchTest.h"
#include "view/sprites/SprLayer.h"

namespace zorvane {
namespace {

using testing::ElementsAre;

constexpr auto destroy = CellLayerBehaviorType::NormalBlockDestroy;

/// A block over a tile in one cell of an empty board. The tile lives through any number of destroys and
/// counts those that reach it.
class LayerBehaviors : public MatchTest {
protected:
    // Well above the number of destroys in any test, so the tile never goes.
    static constexpr int TileLives = 100;

    // These three point into the current board and are set anew by each Lay.
    Cell* cell = nullptr;
    SprLayer* tile = nullptr;
    SprLayer* block = nullptr;

    void Lay() {
        Arrange({});
        // Lets go of reactions from the round before, which refer to layers of the old board.
        kept_.clear();
        cell = &Board()[{3, 3}];
        tile = &dynamic_cast<SprLayer&>(cell->AddSprLayer(LayerType::Background, CellLayerMask::Background,
                                                          LayerTextureId::Background_Basic,
                                                          CellLayerColor::BACKGROUND));
        block = &dynamic_cast<SprLayer&>(cell->AddSprLayer(LayerType::Normal, CellLayerMask::Placeable,
                                                           LayerTextureId::Spr1111, CellLayerColor::COLOR1));
        // This kind counts a destroy without using it up, and its count drops by one for each
        // destroy that arrives.
        tileCount_ = &Add<DestroyNormalNotConsumeBehavior>(*tile);
        tileCount_->DestroyCount = TileLives;
    }

    /// It stays readable after its layer has gone.
    template <class Behavior>
    Behavior& Add(BaseCellLayer& layer) {
        // Owned jointly by the layer and by kept_, so a test can still read its counts once the
        // layer has dropped it.
        auto behavior = std::make_shared<Behavior>(*cell, layer);
        layer.AddBehavior(behavior);
        kept_.push_back(behavior);
        return *behavior;
    }

    void Destroy() { cell->OnLayerBehaviorEvent(destroy); }
    // Only compares addresses, so it also works after the block has gone back to the pool.
    bool HasBlock() const { return std::ranges::find(cell->Layers(), block) != cell->Layers().end(); }
    // The tile starts at 100, so a remaining count of 97 means three destroys reached it.
    int DestroysHeardByTile() const { return TileLives - tileCount_->DestroyCount; }

private:
    DestroyNormalBehavior* tileCount_ = nullptr;
    std::vector<std::shared_ptr<CellLayerBehavior>> kept_;
};

TEST_F(LayerBehaviors, ALayerWithoutReactionsLetsADestroyThrough) {
    Lay();
    EXPECT_FALSE(block->OnLayerBehaviorEvent(destroy));
    // The call above went to the block alone; this one goes through the cell, so only this one can
    // reach the tile.
    Destroy();
    EXPECT_TRUE(HasBlock());
    EXPECT_EQ(DestroysHeardByTile(), 1);
}

struct Lives {
    const char* name;
    bool passesOn;
    int count;
    // Counts 0 and 1 both give 1 here: the first destroy is enough for either.
    int destroysToGo;
};

const Lives lives[] = {
    {"a count of 0 goes at the first destroy", false, 0, 1},
    {"a count of 1 goes at the first destroy", false, 1, 1},
    {"a count of 3 lives through two destroys and goes at the third", false, 3, 3},
    {"one that passes its destroys on to the tile goes the same way", true, 3, 3},
};

TEST_F(LayerBehaviors, ABlockGoesAtTheDestroyThatItsCountAllows) {
    for (const Lives& c : lives) {
        SCOPED_TRACE(c.name);
        Lay();
        // The non-consuming kind derives from the other, so both choices bind to the base
        // reference.
        DestroyNormalBehavior& behavior =
            c.passesOn ? Add<DestroyNormalNotConsumeBehavior>(*block) : Add<DestroyNormalBehavior>(*block);
        behavior.DestroyCount = c.count;
        // Stops one destroy short: for a count of 3 it sends two, the block must still be there,
        // and the next one removes it.
        for (int i = 1; i < c.destroysToGo; ++i) Destroy();
        EXPECT_TRUE(HasBlock());
        Destroy();
        EXPECT_THAT(cell->Layers(), ElementsAre(tile));
        EXPECT_TRUE(block->IsInPool());
        // A block that passes destroys on lets the tile hear them all, including the one that
        // removes the block; otherwise the tile hears none.
        EXPECT_EQ(DestroysHeardByTile(), c.passesOn ? c.destroysToGo : 0);
    }
}

TEST_F(LayerBehaviors, EveryReactionHearsADestroyThatAnEarlierOneUsedUp) {
    Lay();
    auto& first = Add<DestroyNormalBehavior>(*block);
    first.DestroyCount = 3;
    auto& second = Add<DestroyNormalNotConsumeBehavior>(*block);
    second.DestroyCount = 3;
    auto& sprite = Add<ChangeSpriteBehavior>(*block);
    sprite.IdToChange = LayerTextureId::Spr1000;

    // True because the first reaction used the event up, although the two after it still ran.
    EXPECT_TRUE(block->OnLayerBehaviorEvent(destroy));
    EXPECT_EQ(first.DestroyCount, 2);
    EXPECT_EQ(second.DestroyCount, 2);
    EXPECT_EQ(block->Id, LayerTextureId::Spr1000);

    Destroy();
    EXPECT_EQ(first.DestroyCount, 1);
    EXPECT_EQ(second.DestroyCount, 1);
    EXPECT_TRUE(HasBlock());
    // One consuming reaction is enough to shield the tile, even with a non-consuming one beside
    // it.
    EXPECT_EQ(DestroysHeardByTile(), 0);
}

TEST_F(LayerBehaviors, OnlyADestroyIsHeard) {
    Lay();
    Add<DestroyNormalBehavior>(*block);
    Add<ChangeSpriteBehavior>(*block).IdToChange = LayerTextureId::Spr1000;
    // A value-initialised type is not the destroy event, so no reaction answers and the result is
    // false.
    EXPECT_FALSE(block->OnLayerBehaviorEvent(CellLayerBehaviorType{}));
    EXPECT_TRUE(HasBlock());
    EXPECT_EQ(block->Id, LayerTextureId::Spr1111);
}

TEST_F(LayerBehaviors, ASpriteChangesAtItsCountAndOnlyOnce) {
    for (const auto& [count, destroysToChange] : {std::pair{0, 1}, {1, 1}, {2, 2}}) {
        SCOPED_TRACE(count);
        Lay();
        auto& sprite = Add<ChangeSpriteBehavior>(*block);
        sprite.CountToChange = count;
        sprite.IdToChange = LayerTextureId::Spr1000;
        // Sends all but the last destroy needed: none for counts 0 and 1, one for count 2.
        for (int i = 1; i < destroysToChange; ++i) Destroy();
        EXPECT_EQ(block->Id, LayerTextureId::Spr1111);
        Destroy();
        EXPECT_EQ(block->Id, LayerTextureId::Spr1000);
        EXPECT_EQ(block->SprRender.Image, Locator().PrefabRef->GetSprite(LayerTextureId::Spr1000));
        // The change has let go of the block, and neither took the destroy from the tile.
        block->ChangeTexture(LayerTextureId::Spr1111);
        // The old texture was put back just before, so a reaction still attached would change it
        // again.
        Destroy();
        EXPECT_EQ(block->Id, LayerTextureId::Spr1111);
        // The tile hears every destroy, the extra one included: 3 when the sprite changes at the
        // second.
        EXPECT_EQ(DestroysHeardByTile(), destroysToChange + 1);
    }
}

TEST_F(LayerBehaviors, ReactionsAfterTheOneThatTookTheBlockHearNothing) {
    Lay();
    // The order of the two Add calls matters: reactions run in the order they were added, and this
    // one removes the block before the sprite change gets its turn.
    Add<DestroyNormalBehavior>(*block);
    Add<ChangeSpriteBehavior>(*block).IdToChange = LayerTextureId::Spr1000;
    Destroy();
    EXPECT_TRUE(block->IsInPool());
    EXPECT_EQ(block->Id, LayerTextureId::Spr1111);
}

TEST_F(LayerBehaviors, ASpriteChangeOnALayerWithoutASpriteIsLoggedAndStillTakesTheNewId) {
    Lay();
    // This layer lies over the block and is no SprLayer, so the sprite change finds no sprite to
    // replace.
    auto& whole = dynamic_cast<BaseCellLayer&>(cell->AddWholeSprLayer(
        LayerType::Normal, CellLayerMask::Placeable, LayerTextureId::Spr1111, CellLayerColor::COLOR1));
    Add<ChangeSpriteBehavior>(whole).IdToChange = LayerTextureId::Spr1000;
    Destroy();
    EXPECT_TRUE(log.Has("a layer that draws no sprite"));
    EXPECT_EQ(whole.Id, LayerTextureId::Spr1000);
}

TEST_F(LayerBehaviors, ASteelMarkTellsItsBlockFromTheOthersInTheCell) {
    Lay();
    // The mark sits on the tile's own object, so looking it up from the block in the same cell
    // finds nothing.
    tile->Object().Add<SteelLayer>();
    EXPECT_NE(tile->Object().Get<SteelLayer>(), nullptr);
    EXPECT_EQ(block->Object().Get<SteelLayer>(), nullptr);
}

}  // namespace
}  // namespace zorvane
