/*
 * Builds the main camera, the background and board that it carries, and the two arrows of hints,
 * and enters them in the locator. One world unit is one cell, so lengths in canvas units are
 * divided by DesignCellSize. The arrows hang on the root and not on the camera, so they do not
 * turn with it.
 */
#include "app/assembly/Assembly.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "shell/Global.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/PrefabReference.h"
#include "view/Layers.h"
#include "view/camera/BackgroundAlign.h"
#include "view/camera/GameCamera.h"

namespace zorvane {
namespace {

Camera& addCamera(SceneObject& root, Float2 lookAt) {
    SceneObject& object = root.AddChild("Camera", false);
    // It looks at the board's very middle, so that a half turn leaves the board where it is on the screen.
    object.Local.Position = lookAt;
    auto& camera = object.Add<Camera>();
    // In cells: 34 / 58 is about 0.59.
    camera.Shift = {0, DesignBoardLift / DesignCellSize};
    // With SeesAllBut set, Sees names the layer that is left out; the gum has a camera of its own.
    camera.Sees = ObjectLayers::OuterGum;
    camera.SeesAllBut = true;

    auto& fitter = object.Add<GameCamera>(camera);
    // The design comes to about 12.4 cells across and 22.1 cells down.
    fitter.Width = DesignSize.x / DesignCellSize;
    fitter.Height = DesignSize.y / DesignCellSize;
    // Switched on last, when the position, the mask and the fitter's size are all set.
    object.SetActive(true);
    return camera;
}

/// Below the camera, like all that must stay upright when the board is turned.
SceneObject& addBoard(Camera& camera, Float2 size) {
    constexpr float rim = 0.21f;
    SceneObject& board = camera.Object().AddChild("GameBoard");
    SpriteRenderer& well = AddSprite(board, "board/well", SortingLayers::Default, 1);
    // The rim is added on both sides, so a board 10 wide gets a well 10.42 wide. The tiled cells
    // on top keep the exact size, which lets the rim show around them.
    well.Size = size + 2 * rim;
    well.Fill = SpriteFill::Sliced;
    well.Still = true;
    SpriteRenderer& cells = AddSprite(board, "board/cell", SortingLayers::Default, 2);
    cells.Size = size;
    cells.Fill = SpriteFill::Tiled;
    cells.Still = true;
    return board;
}

SpriteRenderer& addHintArrow(SceneObject& root, std::string_view sprite) {
    SpriteRenderer& arrow = AddSprite(root, sprite, SortingLayers::FX);
    arrow.SetActive(false);
    return arrow;
}

}  // namespace

void AssembleView(SceneObject& root) {
    Global& global = *Global::Instance;
    PrefabReference& prefabs = *global.PrefabRef;
    Scene& scene = root.GetScene();
    const Float2 boardSize(global.PlayStats->BoardWidth, global.PlayStats->BoardHeight);

    // The board spans from the origin to its size, so half the size is its middle.
    Camera& camera = addCamera(root, boardSize / 2.0f);
    global.GCamera = scene.MainCamera = &camera;

    prefabs.ClassicBG = &scene.GetAssets().GetSprite("background/classic");
    prefabs.GumBG = &scene.GetAssets().GetSprite("background/gum");
    prefabs.FreeCoinsSpr = &scene.GetAssets().GetSprite("ui/coin");
    // Order -1 keeps it behind the well at 1 and the cells at 2.
    prefabs.BackgroundRender = &AddSprite(camera.Object(), "background/classic", SortingLayers::Default, -1);
    prefabs.BackgroundRender->Still = true;
    prefabs.BackgroundRender->Object().Add<BackgroundAlign>(camera, prefabs.ClassicBG->Bounds.Size());
    prefabs.GameBoard = &addBoard(camera, boardSize);
    prefabs.ArrowBlue = &addHintArrow(root, "board/arrow_blue");
    prefabs.ArrowYellow = &addHintArrow(root, "board/arrow_yellow");
}

}  // namespace zorvane
