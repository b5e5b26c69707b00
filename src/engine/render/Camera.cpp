#include "engine/render/Camera.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/Assets.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "platform/Display.h"

namespace zorvane {

namespace {

static_assert(sizeof(Vertex) == 6 * sizeof(float) + 2 * sizeof(Pixel),
              "A vertex is its values, with no padding");

/// Alike to the bit, which is all that a picture needs, and far quicker to tell than alike value by value.
bool sameBits(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0);
}

}  // namespace

Camera::Camera(SceneObject& object) : Component(object) {
    if (Renderer* renderer = GetScene().GetPlatform().display.GetRenderer()) {
        painter_ = std::make_unique<Painter>(*renderer, GetScene().GetAssets());
        backdropCopy_ = {.Program = &GetScene().GetAssets().GetShader("copy"), .Opaque = true};
        visible_.reserve(1024);
    }
}

Camera::~Camera() = default;

Renderer& Camera::renderer() const {
    return *GetScene().GetPlatform().display.GetRenderer();
}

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
    const auto moving =
        std::ranges::find_if_not(visible_, [](const Entry& entry) { return entry.drawable->Still; });
    const std::span<const Entry> still(visible_.begin(), moving);

    // Shaders get a clock that wraps, on a whole number of turns, before it loses its precision.
    const auto time = static_cast<float>(std::fmod(scene.Time.Elapsed, 20 * Pi));
    const Int2 size = PixelSize();
    const bool kept = !still.empty() && paintStill(still, size, time);
    // The backdrop holds the background colour already.
    painter_->Begin(size, kept ? Transparent : Background, time);
    painter_->View = view();
    if (kept) drawBackdrop(size);
    for (const Entry& entry : kept ? std::span(moving, visible_.end()) : std::span(visible_))
        entry.drawable->Paint(*painter_);
    renderer().Draw(painter_->List(), Target ? Target->Id() : TextureId::None);
}

bool Camera::paintStill(std::span<const Entry> still, Int2 size, float time) {
    stillNow_ = !stillNow_;
    std::unique_ptr<Painter>& painter = stillPainters_[stillNow_];
    if (!painter) painter = std::make_unique<Painter>(renderer(), GetScene().GetAssets());
    painter->Begin(size, Background, time);
    painter->View = view();
    for (const Entry& entry : still) entry.drawable->Paint(*painter);

    const Painter* before = stillPainters_[!stillNow_].get();
    if (!before) return false;
    const DrawList& now = painter->List();
    const DrawList& then = before->List();
    return now.Background == then.Background && now.Calls == then.Calls && now.Indices == then.Indices &&
           sameBits(now.Vertices, then.Vertices);
}

void Camera::drawBackdrop(Int2 size) {
    if (!backdrop_ || backdrop_->Size() != size)
        backdrop_ = std::make_unique<Texture>(&renderer(), TextureKind::ScreenCopy, size);
    // The renderer leaves a target be when it would paint the same picture into it again.
    renderer().Draw(stillPainters_[stillNow_]->List(), backdrop_->Id());
    painter_->Quad({*backdrop_, White, backdropCopy_}, {}, {{0, 0}, Float2(size)}, {{0, 0}, {1, 1}});
}

}  // namespace zorvane
