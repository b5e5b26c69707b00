#include "view/Factory.h"

#include "board/cells/Cell.h"
#include "engine/scene/Scene.h"
#include "shell/Game.h"
#include "shell/pools/APool.h"
#include "shell/tuning/PrefabReference.h"
#include "view/sprites/OuterGumQuad.h"
#include "view/sprites/SprLayer.h"
#include "view/sprites/SpriteSoftDisplay.h"

namespace zorvane {

struct Factory::Pools {
    /// A pool that enters itself in the factory's list.
    template <class T>
    struct Pool : APool<T> {
        Pool(Pools& pools, const Template<T>& recipe, int size)
            : APool<T>(recipe, size, Game::Instance->GetScene().Root()) {
            pools.all.push_back(this);
        }
    };

    const PrefabReference& prefabs = *Global::Instance->PrefabRef;
    std::vector<const PoolBase*> all;

    Pool<SprLayer> cellLayer{*this, prefabs.SprLayerPrefab, 130};
    Pool<WholeSprLayer> wholeSprLayer{*this, prefabs.WholeLayerPrefab, 130};
    Pool<NumberLayer> numberLayer{*this, prefabs.NumberLayerPrefab, 10};
    Pool<Cell> cell{*this, prefabs.CellPrefab, 130};
    Pool<SpriteDisplay> sprDisplay{*this, prefabs.SprDisplayPrefab, 75};
    Pool<SpriteSoftDisplay> sprSoftDisplay{*this, prefabs.SprSoftDisplay, 175};
    Pool<OuterGumQuad> outerGumQuad{*this, prefabs.OuterGumQuad, 10};
};

Factory::Factory() = default;
Factory::~Factory() = default;

void Factory::Init() {
    pools_ = std::make_unique<Pools>();
}

const std::vector<const PoolBase*>& Factory::AllPools() const {
    return pools_->all;
}

BaseCellLayer& Factory::GetSprLayer(LayerType type) {
    if (type == LayerType::Number) return GetNumberLayer();
    return GetSprLayer();
}

void Factory::ReturnLayer(ICellLayer& layer) {
    if (layer.Type == LayerType::None) return;
    if (auto* sprite = dynamic_cast<SprLayer*>(&layer)) return pools_->cellLayer.ReturnObject(*sprite);
    if (auto* number = dynamic_cast<NumberLayer*>(&layer)) return pools_->numberLayer.ReturnObject(*number);
    pools_->wholeSprLayer.ReturnObject(static_cast<WholeSprLayer&>(layer));
}

void Factory::ReturnSpriteDisplay(SpriteDisplay& display) {
    if (display.Type() == SprDisplayType::Normal) return pools_->sprDisplay.ReturnObject(display);
    pools_->sprSoftDisplay.ReturnObject(static_cast<SpriteSoftDisplay&>(display));
}

// clang-format off
Cell& Factory::GetCell() { return pools_->cell.GetObject(); }
void Factory::ReturnCell(Cell& cell) { pools_->cell.ReturnObject(cell); }
SprLayer& Factory::GetSprLayer() { return pools_->cellLayer.GetObject(); }
WholeSprLayer& Factory::GetWholeLayer() { return pools_->wholeSprLayer.GetObject(); }
NumberLayer& Factory::GetNumberLayer() { return pools_->numberLayer.GetObject(); }
SpriteDisplay& Factory::GetSpriteDisplay() { return pools_->sprDisplay.GetObject(); }
SpriteSoftDisplay& Factory::GetSpriteSoftDisplay() { return pools_->sprSoftDisplay.GetObject(); }
OuterGumQuad& Factory::GetOuterGumQuad() { return pools_->outerGumQuad.GetObject(); }
void Factory::ReturnOuterGumQuad(OuterGumQuad& quad) { pools_->outerGumQuad.ReturnObject(quad); }
// clang-format on

}  // namespace zorvane
