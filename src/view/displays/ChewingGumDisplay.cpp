/*
 * Draws the outline of a gum piece from soft field sprites, one hung on each block as a child
 * layer. At late update the fields are shown, their common bounds gathered, the quad rendered from
 * them, and the fields hidden again. The ghost is placed by the gum's lowest cell and gets its
 * picture in UpdateShape; until that is called, Shape gives None.
 */
#include "view/displays/ChewingGumDisplay.h"

#include <glm/common.hpp>

#include "board/pieces/Piece.h"
#include "engine/scene/BoxCollider.h"
#include "shell/GameEvents.h"
#include "shell/tuning/PrefabReference.h"
#include "view/Factory.h"
#include "view/Layers.h"
#include "view/effects/FXConfig.h"
#include "view/sprites/OuterGumQuad.h"
#include "view/sprites/SprLayer.h"

namespace zorvane {

ChewingGumDisplay::ChewingGumDisplay(Piece& piece, std::span<ICellLayer* const> layers)
    : FragmentPieceDisplay(piece, layers), quad_(Global::Instance->Factory->GetOuterGumQuad()) {
    for (ICellLayer* block : cellLayers_) addOuterGum(*block);
    lateUpdate_ = Global::Instance->GameE->OnLateUpdate.Subscribe(this, &ChewingGumDisplay::onLateUpdate);
}

void ChewingGumDisplay::addOuterGum(ICellLayer& block) {
    const FXConfig& config = *Global::Instance->GFXConfig;
    SprLayer& field = *outerGumSprs_.emplace_back(&Global::Instance->Factory->GetSprLayer());
    field.Type = LayerType::Background;
    field.Collider.SetEnabled(false);
    field.SprRender.Image = SpritePair{config.OuterGumSpr1, config.OuterGumSpr2}.For(piece_.CellColor());
    field.SprRender.Surface = config.OuterGumMaskMat;
    field.SprRender.Sort(SortingLayers::Block, 1000);
    field.SprRender.Object().Layer = ObjectLayers::OuterGum;
    field.Hide();
    block.AddChildLayer(field);
}

Int2 ChewingGumDisplay::lowestPos() const {
    return piece_.MovingPosition() + piece_.Node().Lowest();
}

void ChewingGumDisplay::UpdateShape(PieceShape shape) {
    shape_ = shape;
    ghost_.Settle(lowestPos());
    const auto& ghosts = Global::Instance->PrefabRef->Vobbin;
    // A shape with no entry leaves the ghost with the picture it had.
    if (const auto found = ghosts.find(shape); found != ghosts.end())
        ghost_.SetTexture(found->second.For(piece_.CellColor()));
}

void ChewingGumDisplay::SetAlpha(float alpha) {
    FragmentPieceDisplay::SetAlpha(alpha);
    alpha < 0.9f ? quad_.SetHalfAlpha() : quad_.SetFullAlpha();
}

void ChewingGumDisplay::onLateUpdate() {
    // Both start from the first field and not from zero, which would stretch the bounds to the
    // origin. There must be at least one block.
    Float2 lowest = outerGumSprs_.front()->Object().Position();
    Rect reach = outerGumSprs_.front()->SprRender.WorldBounds();
    for (SprLayer* field : outerGumSprs_) {
        field->Show();
        lowest = glm::min(lowest, field->Object().Position());
        const Rect bounds = field->SprRender.WorldBounds();
        reach = {glm::min(reach.Min, bounds.Min), glm::max(reach.Max, bounds.Max)};
    }
    quad_.Render(lowest, reach);
    // Hidden again at once, so that another gum's render does not take in these fields.
    for (SprLayer* field : outerGumSprs_) field->Hide();
}

void ChewingGumDisplay::CleanUp() {
    if (isCleanUp_) return;
    // The fields are the blocks' child layers, and go with them.
    FragmentPieceDisplay::CleanUp();
    // Stops onLateUpdate, which would otherwise go on using fields that went with the blocks.
    lateUpdate_.Reset();
    ghost_.Release();
    Global::Instance->Factory->ReturnOuterGumQuad(quad_);
}

}  // namespace zorvane
