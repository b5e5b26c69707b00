#pragma once

#include <array>

#include "board/pieces/PieceShape.h"
#include "shell/Global.h"
#include "view/sprites/SoftBody.h"
#include "view/sprites/SpriteDisplay.h"

namespace zorvane {

/// A piece's sprite as jelly. It watches how it is being moved, and poses its rig afresh every frame.
class SpriteSoftDisplay : public SpriteDisplay {
public:
    using Rigs = std::array<BoneTransRoot*, 4>;

    /// Its own renderer only holds the sprite until a rig is chosen.
    SpriteSoftDisplay(SceneObject& object, SpriteRenderer& sprRender, TrailRenderer& trailRender,
                      const Rigs& rootBones);

    /// How hard it bounces.
    float ScaleYFactor = 1;

    SprDisplayType Type() const override { return SprDisplayType::Soft; }
    SpriteRenderer& MainRender() const override;
    BoneTransRoot* SelectedBones() const { return selectedBones_; }
    CustomAnim CurrentAnim() const { return customAnim_; }

    /// Chooses the rig for a shape.
    void ApplySkinning(PieceShape shape);

    void ShowCustomAnim(CustomAnim anim, int hintSide) override;
    void StopCustomAnim(CustomAnim anim) override;
    void ShowLock() override;
    void ShowStuckLeft() override;
    void ShowStuckRight() override;
    void AddForceDown(Int2 cell, float strength) override { forceProcesses_.emplace_back(cell, strength); }

    void OnReturnToPool() override;

private:
    using Pose = void (BoneTransRoot::*)(float percent);

    void Update() override;
    void stepPose(BoneTransRoot& rig, Float2 moved, float dt);
    void stepCustomAnim(BoneTransRoot& rig, float dt);
    void showStuck(Pose pose);

    const FXConfig& fxConfig_ = *Global::Instance->GFXConfig;
    const SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;

    Rigs rootBones_;
    BoneTransRoot* selectedBones_ = nullptr;
    std::optional<Float2> lastPosition_;
    FallMotion fall_;
    SwayMotion sway_;
    std::vector<ForceDownProcess> forceProcesses_;
    CustomAnim customAnim_ = CustomAnim::None;
    float customTimer_ = 0;
    int hintSide_ = 0;
    Pose stuckPose_ = nullptr;
};

}  // namespace zorvane
