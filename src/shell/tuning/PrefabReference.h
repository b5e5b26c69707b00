#pragma once

#include <map>
#include <memory>

#include "board/cells/LayerTypes.h"
#include "board/pieces/PieceShape.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"

namespace zorvane {

class BasePieceFX;
class Cell;
class ColorSplashFX;
class HammerShatterFX;
class HurrayAnimFX;
class HurrayFX;
class IdleShatterColorFX;
class IdleShatterWhiteFX;
class LightStraightFX;
class MoveHighlightFX;
class NumberLayer;
class OutOfMoveFX;
class OuterGumCam;
class OuterGumQuad;
class PieceCatalog;
class PieceCollection;
class PieceExplodeFX;
class PiecePlacement;
class PiecePreview;
class PieceShatterFX;
class RocketFlyFX;
class ShatterColorAppearFX;
class ShatterWhiteBreakFX;
class SnowFlakeFX;
class SprLayer;
class SpriteDisplay;
class SpriteOnionFX;
class SpriteRender;
class SpriteRenderer;
class SpriteSoftDisplay;
class TutorialUI;
class WarningFX;
class WholeSprLayer;
struct LevelData;
struct PieceData;
struct Sprite;
struct ThemeData;

/// A sprite in the two colours of the pieces.
struct SpritePair {
    const Sprite* Blue = nullptr;
    const Sprite* Yellow = nullptr;

    const Sprite* For(CellLayerColor color) const { return color == CellLayerColor::COLOR1 ? Blue : Yellow; }
};

/// The registry of everything authored: templates, parts of the scene, sprites, pieces and levels.
struct PrefabReference {
    // Templates of the board and its pieces.
    Template<Cell> CellPrefab;
    Template<SprLayer> SprLayerPrefab;
    Template<WholeSprLayer> WholeLayerPrefab;
    Template<NumberLayer> NumberLayerPrefab;
    Template<SpriteDisplay> SprDisplayPrefab;
    Template<SpriteSoftDisplay> SprSoftDisplay;
    Template<zorvane::OuterGumQuad> OuterGumQuad;
    /// The tray's slots and previews.
    Template<PiecePlacement> PiecePlacementPrefab;
    Template<PiecePreview> PiecePreviewPrefab;

    // Templates of effects.
    Template<LightStraightFX> LightStraightFXPrefab;
    Template<SnowFlakeFX> SnowFlakeFXPrefab;
    Template<ColorSplashFX> ColorSplashFXPrefab;
    Template<zorvane::ShatterColorAppearFX> ShatterColorAppearFX;
    Template<zorvane::HurrayFX> HurrayFX;
    Template<zorvane::SpriteOnionFX> SpriteOnionFX;
    Template<BasePieceFX> ShatterColorAppear;
    Template<BasePieceFX> ShatterColorDisappear;
    Template<zorvane::PieceShatterFX> PieceShatterFX;
    Template<zorvane::IdleShatterWhiteFX> IdleShatterWhiteFX;
    Template<zorvane::IdleShatterColorFX> IdleShatterColorFX;
    Template<zorvane::SpriteRender> SpriteRender;
    Template<RocketFlyFX> RocketClear;

    // The lessons' overlay, made under the root canvas for a match while the first lesson is not done.
    Template<TutorialUI> Tutorial;

    // The effects that there is one of.
    zorvane::MoveHighlightFX* MoveHighlightFX = nullptr;
    zorvane::WarningFX* WarningFX = nullptr;
    zorvane::OutOfMoveFX* OutOfMoveFX = nullptr;
    zorvane::PieceExplodeFX* PieceExplodeFX = nullptr;
    zorvane::ShatterWhiteBreakFX* ShatterWhiteBreakFX = nullptr;
    zorvane::HurrayAnimFX* HurrayAnimFX = nullptr;
    HammerShatterFX* HammerShatterFXBlue = nullptr;
    HammerShatterFX* HammerShatterFXYellow = nullptr;

    // Parts of the scene.
    SceneObject* GameBoard = nullptr;
    SpriteRenderer* BackgroundRender = nullptr;
    zorvane::OuterGumCam* OuterGumCam = nullptr;
    SpriteRenderer* ArrowBlue = nullptr;
    SpriteRenderer* ArrowYellow = nullptr;

    // Looks.
    std::shared_ptr<const ThemeData> SampleTheme;
    std::shared_ptr<const ThemeData> Sample2Theme;
    const Sprite* ClassicBG = nullptr;
    const Sprite* GumBG = nullptr;
    /// The coins that a rewarded video pays.
    const Sprite* FreeCoinsSpr = nullptr;
    Material SprDefaultMat;
    Material FreezeLayerMat;
    Material FireLayerMat;
    std::map<LayerTextureId, const Sprite*> BlockSprites;
    SpritePair ChewingGumSpr;
    /// The ghost of each gum shape.
    std::map<PieceShape, SpritePair> Vobbin;

    // Pieces and levels. The catalog owns them, and has the rest by name.
    std::shared_ptr<PieceCatalog> Catalog;
    const PieceData* Piece1x1Data = nullptr;
    const PieceData* Piece1x1Rocket = nullptr;
    const PieceData* Piece1x2Data = nullptr;
    const PieceData* Piece2x1Data = nullptr;
    const PieceData* Gum2x2Data = nullptr;
    PieceCollection* SavedCollection = nullptr;
    PieceCollection* DefaultCollection = nullptr;
    LevelData* LevelClassicNewbie = nullptr;
    LevelData* LevelClassicShapeLearner = nullptr;
    LevelData* LevelClassicMoreBlocks = nullptr;
    LevelData* LevelClassicNormal = nullptr;
    LevelData* LevelMoveThroughNewbie = nullptr;
    LevelData* LevelMoveThroughNormal = nullptr;
    LevelData* LevelGumNewbie = nullptr;
    LevelData* LevelGumNormal = nullptr;

    /// The plain full block for an id that has no sprite of its own.
    const Sprite* GetSprite(LayerTextureId id) const {
        return BlockSprites.at(BlockSprites.contains(id) ? id : LayerTextureId::Spr1111);
    }
};

}  // namespace zorvane
