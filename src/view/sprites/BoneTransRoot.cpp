/*
 * Builds a grid of nine bones, binds some of them to a sprite, and bends them into poses computed
 * from a progress value. Poses are written over the bones' local transforms, with moves and
 * relative changes adding up, so ResetPose has to come between one frame's pose and the next. Most
 * poses touch just the bottom bone of each column and let the bones above inherit the change.
 */
#include "view/sprites/BoneTransRoot.h"

#include <utility>

#include "services/helpers/Helper.h"

namespace zorvane {

namespace {

using namespace Korvel::Helper;

constexpr float MoveAmount = 0.15f;
constexpr float ScaleMoveXAmount = 0.1f;
constexpr float RotateAmount = 15;
constexpr float MoveXFrequent = 1.5f;
constexpr float LockedScaleAmount = 0.35f;
constexpr float LockedXFrequent = 1.25f;

struct Skin {
    PieceShape shape;
    int count;
    Int2 bones[4];
};

// Bones are listed as {column, row}, and their position in the list is the slot they take in the
// sprite.
constexpr Skin skins[] = {
    {PieceShape::P1x1, 1, {{0, 0}}},
    {PieceShape::P1x2, 2, {{0, 0}, {0, 1}}},
    {PieceShape::P1x3, 3, {{0, 0}, {0, 1}, {0, 2}}},
    {PieceShape::P2x1, 2, {{0, 0}, {1, 0}}},
    {PieceShape::P3x1, 3, {{0, 0}, {1, 0}, {2, 0}}},
    {PieceShape::L1, 3, {{0, 0}, {0, 1}, {1, 0}}},
    {PieceShape::L2, 3, {{0, 0}, {1, 0}, {1, 1}}},
    {PieceShape::L3, 4, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
    {PieceShape::L4, 4, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
    {PieceShape::P2x2, 4, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
};

/// From 1, back and forth, dying away to 0.
float swing(float percent) {
    // At a third of the way this is (2/3) * cos(pi), about -0.67: the swing has gone over to the
    // other side.
    return (1 - percent) * std::cos(2 * Pi * MoveXFrequent * percent);
}

float hump(float percent) {
    return MoveAmount * std::sin(Pi * percent);
}

}  // namespace

BoneTransRoot::BoneTransRoot(SceneObject& object, SkinnedSprite& sprRender)
    : Component(object), SprRender(sprRender) {
    for (int x = 0; x < Side; ++x) {
        const Bone* below = nullptr;
        for (int y = 0; y < Side; ++y) {
            // The bottom bone is turned 90 degrees, so its own x axis points up; each later bone
            // sits one unit along that axis from its parent.
            const Transform rest =
                below ? Transform{{1, 0}} : Transform{{static_cast<float>(x) + 0.5f, 0}, 90};
            below = &(bones_[Side * x + y] = {rest, rest, below});
        }
    }
}

// Every write to a pose must come through here: ResetPose does nothing unless the flag is set.
Transform& BoneTransRoot::pose(int x, int y) {
    isPosed_ = true;
    return bones_[Side * x + y].Local;
}

void BoneTransRoot::ResetPose() {
    if (!std::exchange(isPosed_, false)) return;
    for (Bone& bone : bones_) bone.Local = bone.Rest;
}

void BoneTransRoot::ApplyShape(PieceShape shape) {
    ResetPose();
    for (const Skin& skin : skins) {
        if (skin.shape != shape) continue;
        // Emptying the slots first keeps bones of a larger, earlier shape from lingering. A shape
        // without a row leaves the sprite's bones as they were.
        SprRender.Bones = {};
        for (int slot = 0; slot < skin.count; ++slot)
            SprRender.Bones[slot] = &BoneAt(skin.bones[slot].x, skin.bones[slot].y);
    }
}

void BoneTransRoot::ApplyBoneScale(float scaleX, float scaleY) {
    // The axes are swapped because a bone's x runs along its height. This assigns, so it replaces
    // any scale set earlier on the bottom row.
    for (int x = 0; x < Side; ++x) pose(x, 0).Scale = {scaleY, scaleX};
}

void BoneTransRoot::ApplyBoneMove(float moveX, float moveY) {
    for (int x = 0; x < Side; ++x) pose(x, 0).Position += Float2(moveX, moveY);
}

void BoneTransRoot::ApplyHint(float percent, int side) {
    const float k = hump(percent);
    // Climbs from 0 to 1 at the halfway point and returns. There k is 0.15, so a hop is 1.15 times
    // as tall and 0.85 times as wide.
    const float u = 2 * std::min(percent, 1 - percent);
    const float big = EaseInOutQuad(1, 1 + k, u);
    const float small = EaseInOutQuad(1, 1 - k, u);
    if (side == 0) {
        ApplyBoneMove(0, k);
        ApplyBoneScale(small, big);
    } else {
        ApplyBoneMove(side > 0 ? -k : k, 0);
        ApplyBoneScale(big, small);
    }
}

void BoneTransRoot::ApplyStuckLock(float percent) {
    const float wobble = (1 - percent) * std::sin(2 * Pi * LockedXFrequent * percent);
    // Unlike the other poses this one does not end at rest: at 1 the wobble is gone and the width
    // stays at 0.65.
    ApplyBoneScale(1 - LockedScaleAmount * (1 + wobble), 1);
}

void BoneTransRoot::applyStuck(float percent, float direction) {
    ApplyBoneMove(direction * MoveAmount * swing(percent), 0);
    ApplyBoneScale(1 - ScaleMoveXAmount * swing(percent), 1);
}

void BoneTransRoot::applyMove(float percent, float direction) {
    ApplyBoneScale(1 - ScaleMoveXAmount * swing(percent), 1);
    for (int x = 0; x < Side; ++x) {
        // Row 0 is left out so that the foot stays put. Rotations add up through the parents: 15
        // degrees on each bone tilts the top one by 30.
        for (int y = 1; y < Side; ++y) pose(x, y).Rotation = direction * RotateAmount * swing(percent);
    }
}

void BoneTransRoot::ApplyShatterWhite(float percent) {
    constexpr float risen = 0.35f;
    constexpr float landed = 0.65f;
    constexpr Float2 squashed{1.3f, 0.7f};
    const Float2 stretched{1 - hump(percent), 1 + hump(percent)};
    const auto blend = [this](Float2 from, Float2 to, float u, float height) {
        ApplyBoneScale(EaseInOutQuad(from.x, to.x, u), EaseInOutQuad(from.y, to.y, u));
        ApplyBoneMove(0, height);
    };

    if (percent <= risen) {
        const float u = percent / risen;
        blend({1, 1}, stretched, u, EaseOutCubic(0, MoveAmount, u));
    } else if (percent <= landed) {
        // From here on u runs backwards, from 1 to 0, so each blend starts at its second pose and
        // ends at its first.
        const float u = (landed - percent) / (landed - risen);
        blend(squashed, stretched, u, EaseInCubic(-0.05f, MoveAmount, u));
    } else {
        const float u = (1 - percent) / (1 - landed);
        blend({1, 1}, squashed, u, EaseOutCubic(0, -0.1f, u));
    }
}

}  // namespace zorvane
