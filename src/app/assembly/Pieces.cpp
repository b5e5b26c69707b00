/*
 * Registers the templates for cells, layers, piece sprites and placements in the locator. Each
 * template pairs a name with a builder, which adds components to the object handed to it and
 * returns the one that stands for the template. Components are wired by reference, so a builder
 * makes the renderers, trails and colliders that its main component takes before that component
 * itself. The gum camera is no template: it is made directly, as a child of the root.
 */
#include "app/assembly/Assembly.h"
#include "board/cells/Cell.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "shell/tuning/PrefabReference.h"
#include "view/Layers.h"
#include "view/dormant/PiecePlacement.h"
#include "view/dormant/PiecePreview.h"
#include "view/sprites/BoneTransRoot.h"
#include "view/sprites/OuterGumQuad.h"
#include "view/sprites/SprLayer.h"
#include "view/sprites/SpriteSoftDisplay.h"

namespace zorvane {
namespace {

BoxCollider& addBlockCollider(SceneObject& object) {
    // A little more than the cell: a finger that just misses a piece still gets it.
    constexpr Float2 reach{0.6f, 0.6f};
    object.Layer = ObjectLayers::Piece;
    // The reach is half the box, so the collider measures 1.2 by 1.2 around the object's origin,
    // 0.1 beyond each side of a one-unit cell.
    return object.Add<BoxCollider>(Rect{-reach, reach});
}

// The trail is a child of its own, created inactive, and lies in the layer under the blocks.
TrailRenderer& addTrail(SceneObject& object) {
    auto& trail = object.AddChild("Trail", false)
                      .Add<TrailRenderer>(object.GetScene().GetAssets().GetSprite("board/trail"));
    trail.Sort(SortingLayers::UnderBlock, 1);
    trail.Lifetime = 0.16f;
    return trail;
}

// The sprite sits on a child, so it can be moved or scaled without disturbing the collider, which
// is on the object itself. The two arguments may be evaluated in either order; neither depends on
// the other.
SprLayer& buildSprLayer(SceneObject& object) {
    return object.Add<SprLayer>(object.AddChild("Sprite").Add<SpriteRenderer>(), addBlockCollider(object));
}

WholeSprLayer& buildWholeLayer(SceneObject& object) {
    addBlockCollider(object);
    return object.Add<WholeSprLayer>();
}

NumberLayer& buildNumberLayer(SceneObject& object) {
    const TextStyle style{.Face = &object.GetScene().GetAssets().GetFont("title"),
                          .Size = 0.46f,
                          .Outline = 0.14f,
                          .OutlineInk = Color::Rgb(0x2B1D5C)};
    auto& label = object.AddChild("Label").Add<TextRenderer>(style, Float2(1));
    // The layer sits on its block's upper-right corner.
    label.Object().Local.Position = {-0.22f, -0.24f};
    // One step above the badge at 599, so that the digits are drawn over it.
    label.Sort(SortingLayers::Block, 600);
    auto& badge = object.AddChild("Badge").Add<SpriteRenderer>(
        &object.GetScene().GetAssets().GetSprite("blocks/NumberBadge"));
    badge.Object().Local.Position = label.Object().Local.Position;
    badge.Sort(SortingLayers::Block, 599);
    return object.Add<NumberLayer>(label);
}

SpriteDisplay& buildSpriteDisplay(SceneObject& object) {
    return object.Add<SpriteDisplay>(object.Add<SpriteRenderer>(), addTrail(object));
}

SpriteSoftDisplay& buildSoftDisplay(SceneObject& object) {
    SpriteSoftDisplay::Rigs rigs{};
    // The loop variable is a reference to the pointer, so that each pass fills a slot of the
    // array. Every rig starts inactive.
    for (BoneTransRoot*& rig : rigs) {
        SceneObject& root = object.AddChild("Rig", false);
        rig = &root.Add<BoneTransRoot>(root.Add<SkinnedSprite>());
    }
    auto& holder = object.Add<SpriteRenderer>();
    // Starts disabled, so it draws nothing beside the rigs unless it is enabled later.
    holder.SetEnabled(false);
    return object.Add<SpriteSoftDisplay>(holder, addTrail(object), rigs);
}

OuterGumQuad& buildGumQuad(SceneObject& object) {
    auto& mesh = object.Add<SpriteRenderer>();
    // The negative order puts the gum behind everything that the block layer draws at zero or
    // above.
    mesh.Sort(SortingLayers::Block, -50);
    mesh.Surface.Program = &object.GetScene().GetAssets().GetShader("gum");
    return object.Add<OuterGumQuad>(mesh);
}

PiecePlacement& buildPiecePlacement(SceneObject& object) {
    // The finger may land anywhere on a slot of three cells by three.
    constexpr Float2 reach{1.5f, 1.5f};
    object.Layer = ObjectLayers::SelectionPiece;
    auto& collider = object.Add<BoxCollider>(Rect{-reach, reach});
    // Lift carries Pivot, so moving either leaves the collider, which is on the object itself, in
    // its slot.
    SceneObject& lift = object.AddChild("Lift");
    return object.Add<PiecePlacement>(lift, lift.AddChild("Pivot"), collider);
}

OuterGumCam& addGumCamera(SceneObject& root) {
    SceneObject& object = root.AddChild("OuterGumCam");
    auto& camera = object.Add<Camera>();
    // This camera sees the gum alone, and the main camera sees all but the gum, so the two masks
    // must change together. The transparent background leaves the pixels without gum clear.
    camera.Sees = ObjectLayers::OuterGum;
    camera.Background = Transparent;
    return object.Add<OuterGumCam>(camera);
}

}  // namespace

void AssemblePieces(SceneObject& root) {
    PrefabReference& prefabs = *Global::Instance->PrefabRef;
    prefabs.CellPrefab = {"Cell", [](SceneObject& object) -> Cell& { return object.Add<Cell>(); }};
    prefabs.SprLayerPrefab = {"SprLayer", buildSprLayer};
    prefabs.WholeLayerPrefab = {"WholeLayer", buildWholeLayer};
    prefabs.NumberLayerPrefab = {"NumberLayer", buildNumberLayer};
    prefabs.SprDisplayPrefab = {"SprDisplay", buildSpriteDisplay};
    prefabs.SprSoftDisplay = {"SprSoftDisplay", buildSoftDisplay};
    prefabs.OuterGumQuad = {"OuterGumQuad", buildGumQuad};
    prefabs.PiecePlacementPrefab = {"PiecePlacement", buildPiecePlacement};
    prefabs.PiecePreviewPrefab = {
        "PiecePreview", [](SceneObject& object) -> PiecePreview& { return object.Add<PiecePreview>(); }};
    prefabs.OuterGumCam = &addGumCamera(root);
    prefabs.FreezeLayerMat = {.Wash = Color::Rgb(0xC8F4FF, 0.6f)};
    prefabs.FireLayerMat = {.Wash = Color::Rgb(0xFF5A1E, 0.55f)};
}

}  // namespace zorvane
