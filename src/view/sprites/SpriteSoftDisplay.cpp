/*
 * Poses the rig of a jelly sprite each frame from how far its object has moved since the last one.
 * ApplySkinning has to choose a rig first, since Update does nothing without one. Each frame then
 * starts from a reset pose, adds falling or swaying and the custom animation, and ends with the
 * pushes queued by AddForceDown. Going back to the pool drops the rig and its motion, so the next
 * use starts still.
 */
#include "view/sprites/SpriteSoftDisplay.h"

#include "services/helpers/Helper.h"
#include "shell/SinglePlayStatistics.h"
#include "view/effects/FXConfig.h"
#include "view/sprites/BoneTransRoot.h"

namespace zorvane {

namespace {

// Several shapes share a rig, so ApplySkinning also passes the shape itself on to ApplyShape. Each
// index must be below 4, the size of Rigs.
constexpr std::pair<PieceShape, int> rigOfShape[] = {
    {PieceShape::P1x1, 0}, {PieceShape::P1x2, 1}, {PieceShape::P2x1, 1}, {PieceShape::P1x3, 2},
    {PieceShape::P3x1, 2}, {PieceShape::L1, 2},   {PieceShape::L2, 2},   {PieceShape::P2x2, 3},
    {PieceShape::L3, 3},   {PieceShape::L4, 3},
};

}  // namespace

SpriteSoftDisplay::SpriteSoftDisplay(SceneObject& object, SpriteRenderer& sprRender,
                                     TrailRenderer& trailRender, const Rigs& rootBones)
    : SpriteDisplay(object, sprRender, trailRender), rootBones_(rootBones) {
    forceProcesses_.reserve(20);
}

SpriteRenderer& SpriteSoftDisplay::MainRender() const {
    return selectedBones_ ? selectedBones_->SprRender : SprRender;
}

void SpriteSoftDisplay::ApplySkinning(PieceShape shape) {
    // Taken before the choice below, this is the renderer in use so far, or the display's own if
    // there was no rig, so that its look can be copied to the new one.
    const SpriteRenderer& before = MainRender();
    BoneTransRoot* const previous = selectedBones_;
    for (const auto& [rigShape, index] : rigOfShape) {
        if (rigShape == shape) selectedBones_ = rootBones_[index];
    }
    if (!selectedBones_) return;
    selectedBones_->ApplyShape(shape);
    if (selectedBones_ == previous) return;

    if (previous) previous->SetActive(false);
    selectedBones_->SetActive(true);
    SpriteRenderer& after = MainRender();
    after.Image = before.Image;
    after.Tint = before.Tint;
    after.Surface = before.Surface;
    after.Sort(before.Layer, before.Order);
}

void SpriteSoftDisplay::ShowCustomAnim(CustomAnim anim, int hintSide) {
    customAnim_ = anim;
    customTimer_ = 0;
    hintSide_ = hintSide;
}

void SpriteSoftDisplay::StopCustomAnim(CustomAnim anim) {
    if (customAnim_ == anim) customAnim_ = CustomAnim::None;
}

void SpriteSoftDisplay::ShowLock() {
    stuckPose_ = &BoneTransRoot::ApplyStuckLock;
    ShowCustomAnim(CustomAnim::Stuck, 0);
}

void SpriteSoftDisplay::ShowStuckLeft() {
    showStuck(&BoneTransRoot::ApplyStuckLeft);
}

void SpriteSoftDisplay::ShowStuckRight() {
    showStuck(&BoneTransRoot::ApplyStuckRight);
}

// Left-over motion is cleared because stepPose ends the shudder on the first frame in which a fall
// or sway returns true from its Step.
void SpriteSoftDisplay::showStuck(Pose pose) {
    stuckPose_ = pose;
    ShowCustomAnim(CustomAnim::Stuck, 0);
    sway_ = {};
    fall_.StopBounce();
}

void SpriteSoftDisplay::OnReturnToPool() {
    SpriteDisplay::OnReturnToPool();
    if (selectedBones_) selectedBones_->SetActive(false);
    selectedBones_ = nullptr;
    ScaleYFactor = 1;
    lastPosition_.reset();
    fall_ = {};
    sway_ = {};
    forceProcesses_.clear();
    customAnim_ = CustomAnim::None;
}

void SpriteSoftDisplay::Update() {
    if (!selectedBones_) return;
    BoneTransRoot& rig = *selectedBones_;
    rig.ResetPose();
    if (!playStats_.IsPlaying) {
        customAnim_ = CustomAnim::None;
        return;
    }

    const float dt = deltaTime();
    const Float2 position = Object().Position();
    // With no last position, as on the first frame out of the pool, the movement counts as zero.
    stepPose(rig, position - lastPosition_.value_or(position), dt);
    // A process whose Step returns false is finished; erase then gives the iterator of the one
    // after it.
    for (auto process = forceProcesses_.begin(); process != forceProcesses_.end();) {
        process = process->Step(rig, fxConfig_, dt) ? process + 1 : forceProcesses_.erase(process);
    }
    lastPosition_ = position;
}

void SpriteSoftDisplay::stepPose(BoneTransRoot& rig, Float2 moved, float dt) {
    // The stomp comes before all else; then falling, then sliding, and either of those ends a hint or a
    // shudder.
    if (customAnim_ == CustomAnim::ShatterWhite) {
        sway_ = {};
    } else if (fall_.Step(rig, fxConfig_, moved.y, dt, ScaleYFactor)) {
        sway_ = {};
        customAnim_ = CustomAnim::None;
    } else if (sway_.Step(rig, fxConfig_, moved.x, dt)) {
        customAnim_ = CustomAnim::None;
    }
    stepCustomAnim(rig, dt);
}

void SpriteSoftDisplay::stepCustomAnim(BoneTransRoot& rig, float dt) {
    customTimer_ += dt;
    switch (customAnim_) {
        case CustomAnim::None: return;
        case CustomAnim::ShatterWhite:
            // The pose is still applied on this last frame, so the share passed on can be a little
            // above 1.
            if (customTimer_ >= fxConfig_.ShatterWhiteAnimTime) customAnim_ = CustomAnim::None;
            return rig.ApplyShatterWhite(customTimer_ / fxConfig_.ShatterWhiteAnimTime);
        case CustomAnim::Stuck:
            if (customTimer_ >= fxConfig_.MaxBouncingStuckTime) return StopCustomAnim(CustomAnim::Stuck);
            return (rig.*stuckPose_)(
                Korvel::Helper::EaseOutQuad(0, 1, customTimer_ / fxConfig_.MaxBouncingStuckTime));
        case CustomAnim::Hint:
            // Below zero, the timer counts the pause between two hops.
            if (customTimer_ >= fxConfig_.HintAnimTime)
                customTimer_ -= fxConfig_.HintAnimTime + fxConfig_.WaitHintAnimTime;
            // With a hop of 1 second and a pause of 2, a timer at 1 falls to -2, and the share
            // stays 0 until it climbs past zero again.
            return rig.ApplyHint(std::max(customTimer_, 0.0f) / fxConfig_.HintAnimTime, hintSide_);
    }
}

}  // namespace zorvane
