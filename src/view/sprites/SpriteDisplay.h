#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "shell/pools/MonoPoolable.h"

namespace zorvane {

class BaseIdleAnimFX;
class BasePieceFX;
class Piece;
class TrailRenderer;

enum class SprDisplayType { Normal, Soft };
enum class CustomAnim { None, Stuck, Hint, ShatterWhite };

/// A pooled sprite with a trail, which can carry a second sprite just behind it and an idle effect. By itself
/// it is a piece's ghost or a highlight; `SpriteSoftDisplay` makes jelly of it.
class SpriteDisplay : public MonoPoolable {
public:
    SpriteDisplay(SceneObject& object, SpriteRenderer& sprRender, TrailRenderer& trailRender)
        : MonoPoolable(object), SprRender(sprRender), TrailRender(trailRender) {}

    SpriteRenderer& SprRender;
    TrailRenderer& TrailRender;

    virtual SprDisplayType Type() const { return SprDisplayType::Normal; }
    /// The renderer that is seen.
    virtual SpriteRenderer& MainRender() const { return SprRender; }

    void SetTexture(const Sprite* sprite) { MainRender().Image = sprite; }
    int GetOrder() const { return MainRender().Order; }
    // These reach the child display too.
    void SetOrder(int order);
    void SetLayer(SortingLayer layer);
    void SetMaterial(const Material& material);
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(MainRender().Tint.WithAlpha(alpha)); }

    // Only a soft display has anything to show for these.
    /// `hintSide` is the piece's column minus the column it should go to.
    virtual void ShowCustomAnim(CustomAnim /*anim*/, int /*hintSide*/) {}
    virtual void StopCustomAnim(CustomAnim /*anim*/) {}
    virtual void ShowLock() {}
    virtual void ShowStuckLeft() {}
    virtual void ShowStuckRight() {}
    /// Something landed on the block at `cell`, counted from the piece's anchor.
    virtual void AddForceDown(Int2 /*cell*/, float /*strength*/) {}

    /// Both go back to their pools with this display.
    void AddChild(SpriteDisplay& display);
    void AddChildFX(BaseIdleAnimFX& fx);
    SpriteDisplay* ChildDisplay() const { return childDisplay_; }

    /// Shows a hammer piece appearing, in place of the sprite, and answers with that effect. Null for any
    /// other kind.
    BasePieceFX* PlayAnim(const Piece& piece);

    /// Switched off, the trail has a moment to fade.
    void ActiveTrail(bool isActive);
    void ImmediateDisableTrail();

    void OnOutOfPool() override;
    void OnReturnToPool() override;

private:
    void endAnim();

    SpriteDisplay* childDisplay_ = nullptr;
    BaseIdleAnimFX* childFX_ = nullptr;
    BasePieceFX* fx_ = nullptr;
    RoutineHandle disableTrail_;
};

}  // namespace zorvane
