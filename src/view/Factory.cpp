/*
 * Lends out cells, layers, displays and effects from pools and takes them back, so that play can
 * reuse objects instead of making new ones. The getters and returners pass straight to a pool in
 * the Pools struct, and the pools also enter themselves in a list for AllPools(). Init() must run
 * before any other method, since pools_ is null until then. Layers and displays share a return
 * path, where the object's own kind picks the pool.
 */
#include "view/Factory.h"

#include <typeinfo>

#include "board/cells/Cell.h"
#include "engine/scene/Scene.h"
#include "shell/Game.h"
#include "shell/pools/APool.h"
#include "shell/tuning/PrefabReference.h"
#include "view/dormant/ColorSplashFX.h"
#include "view/dormant/HurrayFX.h"
#include "view/dormant/PiecePlacement.h"
#include "view/dormant/PiecePreview.h"
#include "view/dormant/SnowFlakeFX.h"
#include "view/effects/BasePieceFX.h"
#include "view/effects/IdleShatterFX.h"
#include "view/effects/LightStraightFX.h"
#include "view/effects/PieceShatterFX.h"
#include "view/effects/RocketFlyFX.h"
#include "view/effects/ShatterColorAppearFX.h"
#include "view/sprites/OuterGumQuad.h"
#include "view/sprites/SprLayer.h"
#include "view/sprites/SpriteOnionFX.h"
#include "view/sprites/SpriteRender.h"
#include "view/sprites/SpriteSoftDisplay.h"

namespace zorvane {

// Held through a pointer, so the pooled types need to be complete only here, where the pools are
// built. To add a pool, add a member below and its getter and returner at the end.
struct Factory::Pools {
    /// A pool that enters itself in the factory's list.
    template <class T>
    struct Pool : APool<T> {
        // The list keeps the address of this pool, so a Pool must not move once built. As a member
        // of the one heap-allocated Pools, it stays put.
        Pool(Pools& pools, const Template<T>& recipe, int size)
            : APool<T>(recipe, size, Game::Instance->GetScene().Root()) {
            pools.all.push_back(this);
        }
    };

    // Bound when Pools is made, so PrefabRef must be set before Factory::Init().
    const PrefabReference& prefabs = *Global::Instance->PrefabRef;
    // Must stay above the pools: members are built in the order they are declared, and each pool
    // pushes itself into this list while it is being built.
    std::vector<const PoolBase*> all;

    // The order of these members is also the order of AllPools(). The last argument is the size
    // passed on to APool. This one serves GetSprLayer(), despite its name.
    Pool<SprLayer> cellLayer{*this, prefabs.SprLayerPrefab, 130};
    Pool<WholeSprLayer> wholeSprLayer{*this, prefabs.WholeLayerPrefab, 130};
    Pool<NumberLayer> numberLayer{*this, prefabs.NumberLayerPrefab, 10};
    Pool<PiecePlacement> piecePlacement{*this, prefabs.PiecePlacementPrefab, 5};
    Pool<PiecePreview> piecePreview{*this, prefabs.PiecePreviewPrefab, 2};
    Pool<Cell> cell{*this, prefabs.CellPrefab, 130};
    Pool<SpriteDisplay> sprDisplay{*this, prefabs.SprDisplayPrefab, 75};
    Pool<SpriteSoftDisplay> sprSoftDisplay{*this, prefabs.SprSoftDisplay, 175};
    Pool<LightStraightFX> lightStraightFX{*this, prefabs.LightStraightFXPrefab, 15};
    Pool<SnowFlakeFX> snowFlakeFX{*this, prefabs.SnowFlakeFXPrefab, 10};
    Pool<ColorSplashFX> colorSplashFX{*this, prefabs.ColorSplashFXPrefab, 10};
    Pool<ShatterColorAppearFX> shatterColorAppearFX{*this, prefabs.ShatterColorAppearFX, 10};
    Pool<HurrayFX> hurrayFX{*this, prefabs.HurrayFX, 10};
    Pool<SpriteOnionFX> spriteOnionFX{*this, prefabs.SpriteOnionFX, 30};
    // This pool and the next hold the same type and differ only in their template.
    Pool<BasePieceFX> pieceShatterColorAppearFX{*this, prefabs.ShatterColorAppear, 15};
    Pool<BasePieceFX> pieceShatterColorDestroyFX{*this, prefabs.ShatterColorDisappear, 15};
    Pool<PieceShatterFX> pieceShatterFX{*this, prefabs.PieceShatterFX, 45};
    Pool<IdleShatterWhiteFX> idleShatterWhiteFX{*this, prefabs.IdleShatterWhiteFX, 7};
    Pool<IdleShatterColorFX> idleShatterColorFX{*this, prefabs.IdleShatterColorFX, 10};
    Pool<SpriteRender> spriteRender{*this, prefabs.SpriteRender, 30};
    Pool<RocketFlyFX> rocketFly{*this, prefabs.RocketClear, 9};
    Pool<OuterGumQuad> outerGumQuad{*this, prefabs.OuterGumQuad, 10};
};

// Both are defined below Pools because destroying a unique_ptr needs the complete type.
Factory::Factory() = default;
Factory::~Factory() = default;

// All pools are built here in one go, so the game and its scene must already exist.
void Factory::Init() {
    pools_ = std::make_unique<Pools>();
}

// The pointers lead to members of pools_, so they go stale if Init() runs again or the factory is
// destroyed.
const std::vector<const PoolBase*>& Factory::AllPools() const {
    return pools_->all;
}

// Every type but Number gets a SprLayer, None included. A whole layer never comes from here; that
// takes GetWholeLayer().
BaseCellLayer& Factory::GetSprLayer(LayerType type) {
    if (type == LayerType::Number) return GetNumberLayer();
    return GetSprLayer();
}

void Factory::ReturnLayer(ICellLayer& layer) {
    // A layer whose type is None is not returned to any pool, whatever its class.
    if (layer.Type == LayerType::None) return;
    // The three kinds have no heirs, so their types tell them apart, and far quicker than casts.
    const std::type_info& kind = typeid(layer);
    // typeid matches the exact class only: a class derived from SprLayer would fall through to the
    // last line.
    if (kind == typeid(SprLayer)) return pools_->cellLayer.ReturnObject(static_cast<SprLayer&>(layer));
    if (kind == typeid(NumberLayer))
        return pools_->numberLayer.ReturnObject(static_cast<NumberLayer&>(layer));
    // Whatever is left is taken for a WholeSprLayer without a check. A fourth kind of layer needs
    // its own branch above, or this cast is undefined behaviour.
    pools_->wholeSprLayer.ReturnObject(static_cast<WholeSprLayer&>(layer));
}

// Any type but Normal is cast to SpriteSoftDisplay unchecked, so Type() must still agree with the
// pool that the display came from.
void Factory::ReturnSpriteDisplay(SpriteDisplay& display) {
    if (display.Type() == SprDisplayType::Normal) return pools_->sprDisplay.ReturnObject(display);
    pools_->sprSoftDisplay.ReturnObject(static_cast<SpriteSoftDisplay&>(display));
}

// clang-format off
Cell& Factory::GetCell() { return pools_->cell.GetObject(); }
void Factory::ReturnCell(Cell& cell) { pools_->cell.ReturnObject(cell); }
// The getters for layers and displays have no returner of their own beside them: ReturnLayer() and
// ReturnSpriteDisplay() take those back.
SprLayer& Factory::GetSprLayer() { return pools_->cellLayer.GetObject(); }
WholeSprLayer& Factory::GetWholeLayer() { return pools_->wholeSprLayer.GetObject(); }
NumberLayer& Factory::GetNumberLayer() { return pools_->numberLayer.GetObject(); }
SpriteDisplay& Factory::GetSpriteDisplay() { return pools_->sprDisplay.GetObject(); }
SpriteSoftDisplay& Factory::GetSpriteSoftDisplay() { return pools_->sprSoftDisplay.GetObject(); }
OuterGumQuad& Factory::GetOuterGumQuad() { return pools_->outerGumQuad.GetObject(); }
void Factory::ReturnOuterGumQuad(OuterGumQuad& quad) { pools_->outerGumQuad.ReturnObject(quad); }
PiecePlacement& Factory::GetPiecePlacement() { return pools_->piecePlacement.GetObject(); }
void Factory::ReturnPiecePlacement(PiecePlacement& placement) { pools_->piecePlacement.ReturnObject(placement); }
PiecePreview& Factory::GetPiecePreview() { return pools_->piecePreview.GetObject(); }
void Factory::ReturnPiecePreview(PiecePreview& preview) { pools_->piecePreview.ReturnObject(preview); }

// For most effects the parameter type keeps an object out of the wrong pool; the two BasePieceFX
// pairs below are the exception.
LightStraightFX& Factory::GetLightStraightFX() { return pools_->lightStraightFX.GetObject(); }
void Factory::ReturnLightStraightFX(LightStraightFX& fx) { pools_->lightStraightFX.ReturnObject(fx); }
SnowFlakeFX& Factory::GetSnowFlakeFX() { return pools_->snowFlakeFX.GetObject(); }
void Factory::ReturnSnowFlakeFX(SnowFlakeFX& fx) { pools_->snowFlakeFX.ReturnObject(fx); }
ColorSplashFX& Factory::GetColorSplashFX() { return pools_->colorSplashFX.GetObject(); }
void Factory::ReturnColorSplashFX(ColorSplashFX& fx) { pools_->colorSplashFX.ReturnObject(fx); }
ShatterColorAppearFX& Factory::GetShatterColorAppearFX() { return pools_->shatterColorAppearFX.GetObject(); }
void Factory::ReturnShatterColorAppearFX(ShatterColorAppearFX& fx) { pools_->shatterColorAppearFX.ReturnObject(fx); }
HurrayFX& Factory::GetHurrayFX() { return pools_->hurrayFX.GetObject(); }
void Factory::ReturnHurrayFX(HurrayFX& fx) { pools_->hurrayFX.ReturnObject(fx); }
SpriteOnionFX& Factory::GetSpriteOnionFX() { return pools_->spriteOnionFX.GetObject(); }
void Factory::ReturnSpriteOnionFX(SpriteOnionFX& fx) { pools_->spriteOnionFX.ReturnObject(fx); }
BasePieceFX& Factory::GetPieceShatterColorAppearFX() { return pools_->pieceShatterColorAppearFX.GetObject(); }
void Factory::ReturnPieceShatterColorAppearFX(BasePieceFX& fx) { pools_->pieceShatterColorAppearFX.ReturnObject(fx); }
BasePieceFX& Factory::GetPieceShatterColorDestroyFX() { return pools_->pieceShatterColorDestroyFX.GetObject(); }
// Takes the same type as ReturnPieceShatterColorAppearFX(), so a mix-up compiles and puts an
// effect made from one template into the other's pool. The caller has to remember which getter it
// used.
void Factory::ReturnPieceShatterColorDestroyFX(BasePieceFX& fx) { pools_->pieceShatterColorDestroyFX.ReturnObject(fx); }
PieceShatterFX& Factory::GetPieceShatterFX() { return pools_->pieceShatterFX.GetObject(); }
void Factory::ReturnPieceShatterFX(PieceShatterFX& fx) { pools_->pieceShatterFX.ReturnObject(fx); }
IdleShatterWhiteFX& Factory::GetIdleShatterWhiteFX() { return pools_->idleShatterWhiteFX.GetObject(); }
void Factory::ReturnIdleShatterWhiteFX(IdleShatterWhiteFX& fx) { pools_->idleShatterWhiteFX.ReturnObject(fx); }
IdleShatterColorFX& Factory::GetIdleShatterColorFX() { return pools_->idleShatterColorFX.GetObject(); }
void Factory::ReturnIdleShatterColorFX(IdleShatterColorFX& fx) { pools_->idleShatterColorFX.ReturnObject(fx); }
SpriteRender& Factory::GetSpriteRender() { return pools_->spriteRender.GetObject(); }
void Factory::ReturnSpriteRender(SpriteRender& fx) { pools_->spriteRender.ReturnObject(fx); }
RocketFlyFX& Factory::GetRocketFly() { return pools_->rocketFly.GetObject(); }
void Factory::ReturnRocketFly(RocketFlyFX& fx) { pools_->rocketFly.ReturnObject(fx); }
// clang-format on

}  // namespace zorvane
