#pragma once

#include <string_view>

#include "engine/render/SpriteRenderer.h"

/// The code that authors the scene: it builds objects and templates out of assets and enters them in the
/// locator.
namespace zorvane {

class Assets;

/// The portrait design that every screen is laid out on, in canvas units. The camera keeps step with it.
inline constexpr Float2 DesignSize{720, 1280};
inline constexpr float DesignCellSize = 58;
/// How far the board's middle lies above the screen's.
inline constexpr float DesignBoardLift = 34;

/// A new child of `parent` that shows the named sprite.
SpriteRenderer& AddSprite(SceneObject& parent, std::string_view sprite, SortingLayer layer, int order = 0);

void LoadTuning(Assets& assets);
void LoadThemes(const Assets& assets);
void LoadLevels(const Assets& assets);
/// The camera, the background, the empty board and the arrows of hints.
void AssembleView(SceneObject& root);
/// The templates of cells, layers and piece sprites.
void AssemblePieces(SceneObject& root);
void AssembleSound(SceneObject& root);
/// The services' settings, and those of them that are scene objects.
void AssembleServices(SceneObject& stage);
/// The look of the local ad service, where that is the one in use.
void AssembleLocalAds(SceneObject& rootCanvas);

}  // namespace zorvane
