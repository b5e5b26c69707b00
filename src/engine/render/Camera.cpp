#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "platform/Display.h"

namespace zorvane {

Camera::Camera(SceneObject& object) : Component(object) {
    if (Renderer* renderer = GetScene().GetPlatform().display.GetRenderer()) {
        painter_ = std::make_unique<Painter>(*renderer, GetScene().GetAssets());
        visible_.reserve(1024);
    }
}

Camera::~Camera() = default;

Int2 Camera::PixelSize() const {
    return Target ? Target->Size() : GetScene().GetPlatform().display.Size();
}

float Camera::Aspect() const {
    const Float2 size(PixelSize());
    return size.x / size.y;
}

Affine Camera::view() const {
    const Float2 size(PixelSize());
    const float pixelsPerUnit = size.y / (2 * HalfHeight);
    const Transform lens{.Position = size / 2.0f + Shift * pixelsPerUnit, .Scale = Float2(pixelsPerUnit)};
    return lens.Matrix() * Object().WorldMatrix().Inverse();
}

void Camera::Render() {
    if (!painter_) return;
    Scene& scene = GetScene();

    visible_.clear();
    scene.ForEachLive([this](Component& component) {
        if ((component.Object().Layer == Sees) == SeesAllBut) return;
        if (Drawable* drawable = component.AsDrawable()) visible_.push_back({drawable->SortKey(), drawable});
    });
    std::ranges::sort(visible_, {}, &Entry::key);

    // Shaders get a clock that wraps, on a whole number of turns, before it loses its precision.
    painter_->Begin(PixelSize(), Background, static_cast<float>(std::fmod(scene.Time.Elapsed, 20 * Pi)));
    painter_->View = view();
    for (const Entry& entry : visible_) entry.drawable->Paint(*painter_);
    scene.GetPlatform().display.GetRenderer()->Draw(painter_->List(),
                                                    Target ? Target->Id() : TextureId::None);
}

}  // namespace zorvane
