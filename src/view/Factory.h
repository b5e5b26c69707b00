#pragma once

#include <memory>
#include <vector>

#include "board/cells/LayerTypes.h"

namespace zorvane {

class BaseCellLayer;
class Cell;
class ICellLayer;
class NumberLayer;
class OuterGumQuad;
class PoolBase;
class SprLayer;
class SpriteDisplay;
class SpriteSoftDisplay;
class WholeSprLayer;

/// Where everything that comes and goes during play is taken from and given back to. Its pools are filled at
/// start-up, so that a match makes and destroys no scene objects.
class Factory {
public:
    Factory();
    ~Factory();

    void Init();
    const std::vector<const PoolBase*>& AllPools() const;

    // The board.
    Cell& GetCell();
    void ReturnCell(Cell& cell);
    SprLayer& GetSprLayer();
    /// A number layer for `Number`, a sprite layer for anything else.
    BaseCellLayer& GetSprLayer(LayerType type);
    WholeSprLayer& GetWholeLayer();
    NumberLayer& GetNumberLayer();
    /// To whichever pool it came from. A layer of no type stays out.
    void ReturnLayer(ICellLayer& layer);

    // Pieces.
    SpriteDisplay& GetSpriteDisplay();
    SpriteSoftDisplay& GetSpriteSoftDisplay();
    /// Plain or soft.
    void ReturnSpriteDisplay(SpriteDisplay& display);
    OuterGumQuad& GetOuterGumQuad();
    void ReturnOuterGumQuad(OuterGumQuad& quad);

private:
    struct Pools;

    std::unique_ptr<Pools> pools_;
};

}  // namespace zorvane
