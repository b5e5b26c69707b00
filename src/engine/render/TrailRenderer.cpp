/*
 * Keeps a short history of an object's positions and draws it as a strip coloured by age.
 * LateUpdate drops expired points from the old end and puts the new position in front; Paint makes
 * two vertices of each point.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/scene/Scene.h"

namespace zorvane {

void TrailRenderer::LateUpdate() {
    constexpr float minStep = 0.02f;
    const double now = GetScene().Time.Elapsed;
    while (count_ > 0 && now - points_[count_ - 1].time > Lifetime) --count_;

    const Float2 position = Object().Position();
    // This spacing also keeps Length(heading) in Paint above zero.
    if (count_ > 0 && Length(position - points_[0].position) < minStep) return;
    count_ = std::min(count_ + 1, static_cast<int>(points_.size()));
    // Shifts by one to free slot 0; when all 24 are taken, the oldest falls off.
    std::copy_backward(points_.begin(), points_.begin() + count_ - 1, points_.begin() + count_);
    points_[0] = {position, now};
}

void TrailRenderer::Paint(Painter& painter) {
    if (count_ < 2) return;
    const double now = GetScene().Time.Elapsed;
    painter.BeginMesh({*sprite_.Page}, 2 * count_);
    for (int i = 0; i < count_; ++i) {
        // The oldest point has no leg of its own: with three points, i = 0, 1, 2 use legs 0, 1, 1.
        const int leg = std::min(i, count_ - 2);
        const Float2 heading = points_[leg].position - points_[leg + 1].position;
        const Float2 side = Float2(-heading.y, heading.x) * (Width / 2 / Length(heading));
        const float age = Clamp01(static_cast<float>(now - points_[i].time) / Lifetime);
        painter.SetTint(Lerp(StartColor, EndColor, age) * Tint);
        painter.AddVertex(painter.View * (points_[i].position + side), sprite_.Uv.At({0, age}));
        painter.AddVertex(painter.View * (points_[i].position - side), sprite_.Uv.At({1, age}));
    }
    painter.AddGrid(2, count_);
}

}  // namespace zorvane
