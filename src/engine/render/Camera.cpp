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

/// Where `a` first differs from `b` to the bit, which is all that a picture needs, and far quicker to tell
/// than alike value by value.
template <class T>
std::size_t firstDifference(const std::vector<T>& a, const std::vector<T>& b) {
    constexpr std::size_t run = 64;
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i + run <= common && std::memcmp(&a[i], &b[i], run * sizeof(T)) == 0) i += run;
    while (i < common && std::memcmp(&a[i], &b[i], sizeof(T)) == 0) ++i;
    return i;
}

/// How many of the first indices of `now` paint just what those of `then` painted: whole triangles, each in
/// the same call as before and with the same corners.
std::size_t unchangedIndices(const DrawList& now, const DrawList& then) {
    if (now.Background != then.Background) return 0;
    const std::size_t vertices = firstDifference(now.Vertices, then.Vertices);
    const std::size_t indices = firstDifference(now.Indices, then.Indices);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < std::min(now.Calls.size(), then.Calls.size()); ++i) {
        const DrawCall& call = now.Calls[i];
        const DrawCall& before = then.Calls[i];
        if (call.State != before.State || call.FirstVertex != before.FirstVertex ||
            call.FirstIndex != before.FirstIndex) {
            break;
        }
        const std::size_t end =
            std::min<std::size_t>(call.FirstIndex + std::min(call.IndexCount, before.IndexCount), indices);
        const auto moved = [&](std::size_t index) {
            return call.FirstVertex + now.Indices[index] >= vertices;
        };
        for (kept = call.FirstIndex; kept + 3 <= end; kept += 3) {
            if (moved(kept) || moved(kept + 1) || moved(kept + 2)) break;
        }
        if (kept < call.FirstIndex + call.IndexCount || call.IndexCount != before.IndexCount) break;
    }
    return kept;
}

}  // namespace

Camera::Camera(SceneObject& object) : Component(object) {
    if (Renderer* renderer = GetScene().GetPlatform().display.GetRenderer()) {
        for (std::unique_ptr<Painter>& painter : painters_)
            painter = std::make_unique<Painter>(*renderer, GetScene().GetAssets());
        copier_ = std::make_unique<Painter>(*renderer, GetScene().GetAssets());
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
    if (!painters_[0]) return;
    Scene& scene = GetScene();

    visible_.clear();
    scene.ForEachLive([this](Component& component) {
        if ((component.Object().Layer == Sees) == SeesAllBut) return;
        if (Drawable* drawable = component.AsDrawable()) visible_.push_back({drawable->SortKey(), drawable});
    });
    std::ranges::sort(visible_, {}, &Entry::key);

    // Shaders get a clock that wraps, on a whole number of turns, before it loses its precision.
    const auto time = static_cast<float>(std::fmod(scene.Time.Elapsed, 20 * Pi));
    const Int2 size = PixelSize();
    now_ = !now_;
    Painter& painter = *painters_[now_];
    painter.Begin(size, Background, time);
    painter.View = view();
    // Where the still drawables at the very back end.
    std::size_t stillEnd = 0;
    bool atBack = true;
    for (const Entry& entry : visible_) {
        entry.drawable->Paint(painter);
        atBack = atBack && entry.drawable->Still;
        if (atBack) stillEnd = painter.List().Indices.size();
    }
    const DrawList& now = painter.List();
    const DrawList& then = painters_[!now_]->List();
    std::size_t unchanged = unchangedIndices(now, then);
    // Drawn at another time, a shader that reads it paints something else.
    if (now.Time != then.Time) unchanged = std::min(unchanged, painter.FirstTimed());
    const bool asLast = unchanged == now.Indices.size() && now.Indices.size() == then.Indices.size() &&
                        now.Calls.size() == then.Calls.size();
    handOver(now, cut(now, unchanged, stillEnd), asLast, size);
}

void Camera::handOver(const DrawList& now, std::size_t end, bool asLast, Int2 size) {
    const TextureId target = Target ? Target->Id() : TextureId::None;
    // Painted as the last time and cut where it was, the pictures to hand over are the last ones.
    const Handed handed{end, size, target};
    const bool asHanded = asLast && handed_ == handed;
    handed_ = handed;
    if (asHanded && (end == 0 || renderer().DrawAgain(backdrop_->Id())) && renderer().DrawAgain(target))
        return;
    renderer().Draw(end > 0 ? overBackdrop(now, end, size) : now, target);
}

std::size_t Camera::cut(const DrawList& now, std::size_t unchanged, std::size_t stillEnd) {
    // Cut as the last time, the picture is handed over as it was, and the renderer leaves it be. A light that
    // fades slowly changes only in some frames.
    if (unchanged == now.Indices.size()) return lastCut_ <= unchanged ? lastCut_ : 0;
    const bool settled = std::exchange(lastUnchanged_, unchanged) == unchanged;
    lastCut_ = settled ? unchanged : unchanged >= stillEnd ? stillEnd : 0;
    return lastCut_;
}

const DrawList& Camera::overBackdrop(const DrawList& now, std::size_t end, Int2 size) {
    if (!backdrop_ || backdrop_->Size() != size)
        backdrop_ = std::make_unique<Texture>(&renderer(), TextureKind::ScreenCopy, size);
    back_.Background = now.Background;
    back_.Time = now.Time;
    back_.Calls.clear();
    std::size_t vertexEnd = 0;
    for (const DrawCall& call : now.Calls) {
        if (call.FirstIndex >= end) break;
        DrawCall& part = back_.Calls.emplace_back(call);
        part.IndexCount = std::min<std::uint32_t>(call.IndexCount, end - call.FirstIndex);
        for (const std::uint16_t index : std::span(now.Indices).subspan(part.FirstIndex, part.IndexCount))
            vertexEnd = std::max<std::size_t>(vertexEnd, call.FirstVertex + index + 1);
    }
    back_.Indices.assign(now.Indices.begin(), now.Indices.begin() + static_cast<std::ptrdiff_t>(end));
    back_.Vertices.assign(now.Vertices.begin(),
                          now.Vertices.begin() + static_cast<std::ptrdiff_t>(vertexEnd));
    // The renderer leaves a target be when it would paint the same picture into it again.
    renderer().Draw(back_, backdrop_->Id());
    return inFront(now, end, size);
}

const DrawList& Camera::inFront(const DrawList& now, std::size_t end, Int2 size) {
    // The backdrop holds the background colour already.
    copier_->Begin(size, Transparent, now.Time);
    copier_->Quad({*backdrop_, White, backdropCopy_}, {}, {{0, 0}, Float2(size)}, {{0, 0}, {1, 1}});
    front_ = copier_->List();
    // The rest goes on from the call in which the cut falls, with the corners that its triangles use.
    const auto rest = std::ranges::find_if(
        now.Calls, [end](const DrawCall& call) { return call.FirstIndex + call.IndexCount > end; });
    if (rest == now.Calls.end()) return front_;
    const auto cutIndices = std::span(now.Indices).subspan(end, rest->FirstIndex + rest->IndexCount - end);
    const std::uint16_t lowest = end > rest->FirstIndex ? std::ranges::min(cutIndices) : 0;
    const std::uint32_t firstVertex = rest->FirstVertex + lowest;
    const auto vertexBase = static_cast<std::uint32_t>(front_.Vertices.size());
    const auto indexBase = static_cast<std::uint32_t>(front_.Indices.size());
    front_.Vertices.insert(front_.Vertices.end(), now.Vertices.begin() + firstVertex, now.Vertices.end());
    for (const std::uint16_t index : cutIndices) front_.Indices.push_back(index - lowest);
    front_.Indices.insert(front_.Indices.end(), now.Indices.begin() + rest->FirstIndex + rest->IndexCount,
                          now.Indices.end());
    for (const DrawCall& call : std::span(rest, now.Calls.end())) {
        const auto skipped = static_cast<std::uint32_t>(end > call.FirstIndex ? end - call.FirstIndex : 0);
        front_.Calls.push_back({call.State,
                                call.FirstVertex + (skipped > 0 ? lowest : 0) - firstVertex + vertexBase,
                                call.FirstIndex + skipped - static_cast<std::uint32_t>(end) + indexBase,
                                call.IndexCount - skipped});
    }
    return front_;
}

}  // namespace zorvane
