#pragma once

#include <memory>
#include <vector>

#include "board/cells/LayerTypes.h"

namespace zorvane {

class BaseCellLayer;
class BasePieceFX;
class Cell;
class ColorSplashFX;
class HurrayFX;
class ICellLayer;
class IdleShatterColorFX;
class IdleShatterWhiteFX;
class LightStraightFX;
class NumberLayer;
class OuterGumQuad;
class PiecePlacement;
class PiecePreview;
class PieceShatterFX;
class PoolBase;
class RocketFlyFX;
class ShatterColorAppearFX;
class SnowFlakeFX;
class SprLayer;
class SpriteDisplay;
class SpriteOnionFX;
class SpriteRender;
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
    // The tray, which the game does not show.
    PiecePlacement& GetPiecePlacement();
    void ReturnPiecePlacement(PiecePlacement& placement);
    PiecePreview& GetPiecePreview();
    void ReturnPiecePreview(PiecePreview& preview);

    // Effects.
    LightStraightFX& GetLightStraightFX();
    void ReturnLightStraightFX(LightStraightFX& fx);
    SnowFlakeFX& GetSnowFlakeFX();
    void ReturnSnowFlakeFX(SnowFlakeFX& fx);
    ColorSplashFX& GetColorSplashFX();
    void ReturnColorSplashFX(ColorSplashFX& fx);
    ShatterColorAppearFX& GetShatterColorAppearFX();
    void ReturnShatterColorAppearFX(ShatterColorAppearFX& fx);
    HurrayFX& GetHurrayFX();
    void ReturnHurrayFX(HurrayFX& fx);
    SpriteOnionFX& GetSpriteOnionFX();
    void ReturnSpriteOnionFX(SpriteOnionFX& fx);
    BasePieceFX& GetPieceShatterColorAppearFX();
    void ReturnPieceShatterColorAppearFX(BasePieceFX& fx);
    BasePieceFX& GetPieceShatterColorDestroyFX();
    void ReturnPieceShatterColorDestroyFX(BasePieceFX& fx);
    PieceShatterFX& GetPieceShatterFX();
    void ReturnPieceShatterFX(PieceShatterFX& fx);
    IdleShatterWhiteFX& GetIdleShatterWhiteFX();
    void ReturnIdleShatterWhiteFX(IdleShatterWhiteFX& fx);
    IdleShatterColorFX& GetIdleShatterColorFX();
    void ReturnIdleShatterColorFX(IdleShatterColorFX& fx);
    SpriteRender& GetSpriteRender();
    void ReturnSpriteRender(SpriteRender& fx);
    RocketFlyFX& GetRocketFly();
    void ReturnRocketFly(RocketFlyFX& fx);

private:
    struct Pools;

    std::unique_ptr<Pools> pools_;
};

}  // namespace zorvane
