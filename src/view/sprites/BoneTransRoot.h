#pragma once

#include <array>

#include "board/pieces/PieceShape.h"
#include "engine/render/SkinnedSprite.h"

namespace zorvane {

/// A piece's skeleton: three columns of three bones, one under each cell, with the poses it can take.
///
/// Every bone points up and carries the one above it, so a bone's scale is (along, across): (height, width).
/// A pose's `percent` runs from 0 to 1, and builds on the rest pose.
class BoneTransRoot : public Component {
public:
    static constexpr int Side = 3;

    BoneTransRoot(SceneObject& object, SkinnedSprite& sprRender);

    SkinnedSprite& SprRender;

    const Bone& BoneAt(int x, int y) const { return bones_[Side * x + y]; }

    void ResetPose();
    /// Lets the bones under the shape's box bend the sprite.
    void ApplyShape(PieceShape shape);

    void ApplyBoneScale(float scaleX, float scaleY);
    void ApplyBoneMove(float moveX, float moveY);
    void ApplyRelativeScale(int x, int y, Float2 scale) { pose(x, y).Scale += scale; }
    void ApplyRelativePosition(int x, int y, Float2 offset) { pose(x, y).Position += offset; }

    /// Hops when `side` is 0; leans left when it is above, right when below.
    void ApplyHint(float percent, int side);
    void ApplyStuckLock(float percent);
    void ApplyStuckLeft(float percent) { applyStuck(percent, -1); }
    void ApplyStuckRight(float percent) { applyStuck(percent, 1); }
    void ApplyMoveLeft(float percent) { applyMove(percent, -1); }
    void ApplyMoveRight(float percent) { applyMove(percent, 1); }
    /// Rises, slams down into a deep squash, and recovers.
    void ApplyShatterWhite(float percent);

private:
    Transform& pose(int x, int y);
    void applyStuck(float percent, float direction);
    void applyMove(float percent, float direction);

    std::array<Bone, std::size_t{Side} * Side> bones_;
    bool isPosed_ = false;
};

}  // namespace zorvane
