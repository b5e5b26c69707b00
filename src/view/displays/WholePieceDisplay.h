#pragma once

#include "shell/Global.h"
#include "view/displays/BasePieceDisplay.h"
#include "view/displays/Ghost.h"
#include "view/sprites/SpriteSoftDisplay.h"

namespace zorvane {

/// Draws a piece as one jelly sprite, with a ghost and a trail. The sprite does not move with the cells: it
/// jumps along with a drag, and falls when the turn says so.
class WholePieceDisplay : public BasePieceDisplay {
public:
    WholePieceDisplay(Piece& piece, std::span<ICellLayer* const> layers);
    ~WholePieceDisplay() override;

    PieceDisplayType Type() const override { return PieceDisplayType::Whole; }
    SpriteSoftDisplay& SprDisplay() const { return sprDisplay_; }
    const SpriteDisplay& LastSprDisplay() const { return ghost_.Display(); }

    /// Takes its sprites from the theme, for the piece as it is now.
    void RefreshSprDisplay();
    /// Lets the sprite fall to where the piece is, and squashes what it lands on.
    void DropAllSprite();
    /// The turn is over.
    void OnDoneDrop();
    void AddForceDown(Int2 cell, float strength);

    void UpdateTexture() override;
    void ChangeMaterial(const Material& material) override;
    void SetSortingLayer(SortingLayer layer) override { sprDisplay_.SetLayer(layer); }
    void SetOrder(int order) override { sprDisplay_.SetOrder(order); }
    void SetAlpha(float alpha) override { sprDisplay_.SetAlpha(alpha); }
    void Hide() override;
    void Show() override;
    void AddChildFx(BaseIdleAnimFX& fx) override;

    void Move(Int2 position) override;
    void ShowStuckLeft() override;
    void ShowStuckRight() override;
    void HideLastPosition() override { ghost_.Suppress(); }
    void PieceDropped() override { ghost_.Hide(); }
    void PieceReturned() override;

    void Drop(int rows) override;
    void PlayDropAnim(float distance) override;
    bool ReclaimPosition(Int2 position) override;
    void CleanUp() override;

private:
    bool isReady(std::string_view complaint) const;
    void refreshTrail(PieceShape shape);
    void refreshOrder();
    void land(float fallHeight);
    void leaveTurnLists();

    GameEvents& gameE_ = *Global::Instance->GameE;
    const FXConfig& fxConfig_ = *Global::Instance->GFXConfig;

    SpriteSoftDisplay& sprDisplay_;
    Ghost ghost_;
    Subscription themeChange_;
};

}  // namespace zorvane
