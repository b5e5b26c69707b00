/*
 * Manages a pooled sprite together with what may hang on it: a child display, an idle effect, an
 * appearing effect and a trail. Order, layer, material and colour are set on the renderer that is
 * seen and passed down to the child. Returning to the pool hands back whatever is still attached
 * and restores material, tint and visibility for the next user.
 */
#include "view/sprites/SpriteDisplay.h"

#include <utility>

#include "board/pieces/Piece.h"
#include "engine/render/TrailRenderer.h"
#include "services/helpers/Helper.h"
#include "shell/Global.h"
#include "shell/tuning/PrefabReference.h"
#include "view/Factory.h"
#include "view/effects/BaseIdleAnimFX.h"
#include "view/effects/BasePieceFX.h"

namespace zorvane {

void SpriteDisplay::SetOrder(int order) {
    MainRender().Order = order;
    // Each level sits one below its parent: an order of 10 puts the child at 9 and the child's own
    // child at 8.
    if (childDisplay_) childDisplay_->SetOrder(order - 1);
}

void SpriteDisplay::SetLayer(SortingLayer layer) {
    MainRender().Layer = layer;
    if (childDisplay_) childDisplay_->SetLayer(layer);
}

void SpriteDisplay::SetMaterial(const Material& material) {
    MainRender().Surface = material;
    if (childDisplay_) childDisplay_->SetMaterial(material);
}

void SpriteDisplay::SetColor(Color color) {
    MainRender().Tint = color;
    if (childDisplay_) childDisplay_->SetColor(color);
}

// Layer and colour are copied to the child at once; its order and material stay as they are until
// the next SetOrder or SetMaterial.
void SpriteDisplay::AddChild(SpriteDisplay& display) {
    childDisplay_ = &display;
    display.Object().SetParent(Object());
    display.Object().Local.Position = {0, 0};
    // It starts out as this display already is: half seen, for instance, while the piece hangs.
    SetLayer(MainRender().Layer);
    SetColor(MainRender().Tint);
}

void SpriteDisplay::AddChildFX(BaseIdleAnimFX& fx) {
    childFX_ = &fx;
    fx.Object().SetParent(Object());
    fx.Object().Local.Position = {0, 0};
}

BasePieceFX* SpriteDisplay::PlayAnim(const Piece& piece) {
    if (piece.Mask() != PieceMask::Shatter) return nullptr;
    // The sprite stays hidden until endAnim, which runs when the effect completes or when this
    // display returns to its pool.
    MainRender().SetEnabled(false);
    fx_ = &Global::Instance->Factory->GetPieceShatterColorAppearFX();
    fx_->Object().SetParent(Object());
    fx_->Object().Local.Position = {0.5f, 0.5f};
    fx_->PlayAnim(piece, piece.CellColor());
    fx_->OnAnimComplete.emplace_back([this] { endAnim(); });
    return fx_;
}

void SpriteDisplay::endAnim() {
    MainRender().SetEnabled(true);
    fx_ = nullptr;
}

void SpriteDisplay::ActiveTrail(bool isActive) {
    constexpr float fadeTime = 0.2f;
    // A pending switch-off has to be cancelled first, or a trail turned on again within the 0.2
    // seconds would be hidden by the earlier routine.
    disableTrail_.Stop();
    if (isActive) {
        TrailRender.Clear();
        TrailRender.SetActive(true);
    } else if (TrailRender.IsLive()) {
        disableTrail_ = Object().StartRoutine(
            Korvel::Helper::DelayFunc(fadeTime, [this] { TrailRender.SetActive(false); }));
    }
}

void SpriteDisplay::ImmediateDisableTrail() {
    disableTrail_.Stop();
    TrailRender.SetActive(false);
}

void SpriteDisplay::OnOutOfPool() {
    Object().Local = {};
    SprRender.Sort(SortingLayer::Default, 0);
    MonoPoolable::OnOutOfPool();
}

void SpriteDisplay::OnReturnToPool() {
    MonoPoolable::OnReturnToPool();
    Object().Detach();
    SprRender.Surface = Global::Instance->PrefabRef->SprDefaultMat;
    SprRender.Tint = White;
    // The pointer is cleared as it is read, so the display leaves with no link to a child that may
    // be in use elsewhere.
    if (SpriteDisplay* child = std::exchange(childDisplay_, nullptr))
        Global::Instance->Factory->ReturnSpriteDisplay(*child);
    if (BaseIdleAnimFX* fx = std::exchange(childFX_, nullptr)) fx->ReturnToPool();
    // A set fx_ means the effect was interrupted. Calling endAnim by hand turns the renderer back
    // on, which would otherwise stay hidden for the next user.
    if (fx_) {
        fx_->ReturnToPool();
        endAnim();
    }
    ImmediateDisableTrail();
}

}  // namespace zorvane
