#include "platform/desktop/GlRenderer.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <numeric>

#include "engine/base/Flags.h"
#include "platform/desktop/GlWindow.h"

namespace zorvane {
namespace {

GLenum formatOf(TextureKind kind) {
    return kind == TextureKind::Alpha ? GL_ALPHA : GL_RGBA;
}

std::size_t byteCount(TextureKind kind, Int2 size) {
    return static_cast<std::size_t>(size.x) * size.y * (kind == TextureKind::Alpha ? 1 : sizeof(Pixel));
}

constexpr int ZeroBandBytes = 256 * 1024;
constexpr int UploadBandBytes = 1024 * 1024;

/// How many of a level's rows make a band of about `bytes`.
int rowsPerBand(TextureKind kind, Int2 size, int bytes) {
    return std::clamp(bytes / static_cast<int>(byteCount(kind, {size.x, 1})), 1, size.y);
}

bool isMipmapped(TextureKind kind, Int2 size) {
    return kind == TextureKind::Picture && std::has_single_bit<unsigned>(size.x) &&
           std::has_single_bit<unsigned>(size.y);
}

void checkFitsDriver(Int2 size) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > limit) {
        throw GraphicsError(
            fmt::format("The graphics driver cannot hold a picture of {} x {}", size.x, size.y));
    }
}

/// Gives the bound texture's level its size and, unless there are none, its pixels.
void define(TextureKind kind, GLint level, Int2 size, const void* pixels) {
    const GLenum format = formatOf(kind);
    glTexImage2D(GL_TEXTURE_2D, level, static_cast<GLint>(format), size.x, size.y, 0, format,
                 GL_UNSIGNED_BYTE, pixels);
}

/// Writes over part of one of the bound texture's levels.
void replace(TextureKind kind, GLint level, Int2 corner, Int2 size, std::span<const char> bytes) {
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, size.x, size.y, formatOf(kind),
                    GL_UNSIGNED_BYTE, bytes.data());
}

/// `chain` holds every level of the bound texture, the largest first. Each is handed over a band at a time,
/// and `read` hears of each band once it has been.
void defineLevels(TextureKind kind, Int2 size, std::span<const char> chain, const Renderer::BytesRead& read) {
    GLint level = 0;
    for (Int2 levelSize = size; !chain.empty(); levelSize = NextMipmap(levelSize), ++level) {
        define(kind, level, levelSize, nullptr);
        const int band = rowsPerBand(kind, levelSize, UploadBandBytes);
        for (int top = 0; top < levelSize.y; top += band) {
            const Int2 bandSize{levelSize.x, std::min(band, levelSize.y - top)};
            const std::span<const char> bytes = chain.first(byteCount(kind, bandSize));
            replace(kind, level, {0, top}, bandSize, bytes);
            if (read) read(bytes);
            chain = chain.subspan(bytes.size());
        }
    }
}

/// A band at a time, so that a large texture needs no second copy of itself.
void clearLevelZero(TextureKind kind, Int2 size) {
    const int band = rowsPerBand(kind, size, ZeroBandBytes);
    const std::vector<char> zeros(byteCount(kind, {size.x, band}));
    for (int top = 0; top < size.y; top += band)
        replace(kind, 0, {0, top}, {size.x, std::min(band, size.y - top)}, zeros);
}

bool isTarget(TextureKind kind) {
    return kind == TextureKind::Target || kind == TextureKind::ScreenCopy;
}

void setSampling(TextureKind kind, bool mipmapped) {
    // A copy shown pixel for pixel reads each of its pixels at its centre, where filtering changes nothing
    // but the cost.
    const GLint filter = kind == TextureKind::ScreenCopy ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GLuint createFramebuffer(GLuint texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw GraphicsError("The graphics driver cannot draw into a texture");
    }
    return framebuffer;
}

template <class T>
void upload(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

/// Alike to the bit, which is all that a picture needs, and far quicker to tell than alike value by value.
bool sameBits(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0);
}

/// Where both let it draw; nothing limits it where neither is set.
std::optional<Rect> within(const std::optional<Rect>& clip, const std::optional<Rect>& only) {
    if (!clip || !only) return clip ? clip : only;
    return Rect{glm::max(clip->Min, only->Min), glm::min(clip->Max, only->Max)};
}

void setClip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const Int2 min{RoundToInt(clip->Min.x), RoundToInt(clip->Min.y)};
    const Int2 size = Int2{RoundToInt(clip->Max.x), RoundToInt(clip->Max.y)} - min;
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, std::max(size.x, 0), std::max(size.y, 0));
}

void clear(Color color, const std::optional<Rect>& only) {
    setClip(only);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

float areaOf(const Rect& rect) {
    const Float2 size = rect.Size();
    return size.x * size.y;
}

Rect unite(const Rect& a, const Rect& b) {
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

bool touch(const Rect& a, const Rect& b) {
    return a.Min.x <= b.Max.x && b.Min.x <= a.Max.x && a.Min.y <= b.Max.y && b.Min.y <= a.Max.y;
}

bool covers(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.Min, inner.Min)) &&
           glm::all(glm::greaterThanEqual(outer.Max, inner.Max));
}

/// Where a vertex lies on a target of `size`, in pixels from its lower-left corner.
Float2 pixelOf(const Vertex& vertex, Float2 size) {
    return (vertex.Position + 1.0f) * 0.5f * size;
}

/// The vertex of a call that the list's index at `index` names.
const Vertex& vertexAt(const DrawList& list, const DrawCall& call, std::size_t index) {
    return list.Vertices[call.FirstVertex + list.Indices[index]];
}

/// The pixels of a target that may be painted otherwise, as a few rectangles around them: one for each
/// thing that moves, as long as they are few.
class Changes {
public:
    Changes(Int2 size, std::vector<Rect>& areas) : size_(size), areas_(areas) { areas_.clear(); }

    /// A triangle where it is or was.
    void Add(std::span<const Vertex* const> corners) {
        Float2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
        for (const Vertex* corner : corners) {
            const Float2 pixel = pixelOf(*corner, size_);
            min = glm::min(min, pixel);
            max = glm::max(max, pixel);
        }
        // Whole pixels, with one to spare on each side for how GL rounds, and within the target.
        const Rect box{glm::max(glm::floor(min) - 1.0f, Float2(0)), glm::min(glm::ceil(max) + 1.0f, size_)};
        if (box.Min.x >= box.Max.x || box.Min.y >= box.Max.y) return;
        for (Rect& area : areas_) {
            if (touch(area, box)) return void(area = unite(area, box));
        }
        areas_.push_back(box);
        if (areas_.size() > MostAreas) joinClosest();
    }

    /// Joins those that have grown into one another, and all of them when that paints not much more: each
    /// takes a pass over every draw call. None when nothing changed.
    void Finish() {
        if (areas_.size() < 2) return;
        const Rect all = std::accumulate(areas_.begin(), areas_.end(), areas_.front(), unite);
        const float apart = std::transform_reduce(areas_.begin(), areas_.end(), 0.0f, std::plus{}, areaOf);
        if (areaOf(all) <= WorthAPass * apart) return void(areas_.assign(1, all));
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t i = 0; i < areas_.size() && !joined; ++i) {
                for (std::size_t j = i + 1; j < areas_.size() && !joined; ++j) {
                    if (!touch(areas_[i], areas_[j])) continue;
                    areas_[i] = unite(areas_[i], areas_[j]);
                    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
        }
    }

private:
    static constexpr std::size_t MostAreas = 4;
    static constexpr float WorthAPass = 1.5f;

    /// The two whose union wastes the fewest pixels.
    void joinClosest() {
        std::pair<std::size_t, std::size_t> best{0, 1};
        float least = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < areas_.size(); ++i) {
            for (std::size_t j = i + 1; j < areas_.size(); ++j) {
                const float waste =
                    areaOf(unite(areas_[i], areas_[j])) - areaOf(areas_[i]) - areaOf(areas_[j]);
                if (waste < least) {
                    least = waste;
                    best = {i, j};
                }
            }
        }
        areas_[best.first] = unite(areas_[best.first], areas_[best.second]);
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(best.second));
    }

    Float2 size_;
    std::vector<Rect>& areas_;
};

/// Whether the list's first call, in `shader`, replaces every pixel within `area` of a target of `size`: it
/// is opaque, it starts with an upright rectangle, in two triangles, around the area, it is not clipped
/// within it and its shader draws every pixel that it is given. What lay there before, and so a clear, then
/// makes no difference.
bool replacesFirst(const DrawList& list, const GlShader& shader, const Rect& area, Float2 size) {
    const DrawCall& call = list.Calls.front();
    if (!call.State.Opaque || call.IndexCount < 6 || shader.Discards()) return false;
    if (call.State.Clip && !covers(*call.State.Clip, area)) return false;
    std::array<Float2, 6> corners;
    for (std::size_t k = 0; k < corners.size(); ++k)
        corners[k] = pixelOf(vertexAt(list, call, call.FirstIndex + k), size);
    Rect box{corners[0], corners[0]};
    for (const Float2 corner : corners) box = {glm::min(box.Min, corner), glm::max(box.Max, corner)};
    if (!covers(box, area)) return false;
    // Each triangle has three of the rectangle's corners, and between them they have all four.
    unsigned seen[2] = {0, 0};
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Float2 at = corners[k];
        if ((at.x != box.Min.x && at.x != box.Max.x) || (at.y != box.Min.y && at.y != box.Max.y))
            return false;
        seen[k / 3] |= 1u << ((at.x == box.Max.x ? 1 : 0) + (at.y == box.Max.y ? 2 : 0));
    }
    return std::popcount(seen[0]) == 3 && std::popcount(seen[1]) == 3 && (seen[0] | seen[1]) == 0xF;
}

/// A window that changes in no more than this share of its pixels is painted through a copy of what it shows,
/// in which only they are painted again.
constexpr float SmallChange = 0.5f;

}  // namespace

GlRenderer::GlRenderer(GlWindow& window) : window_(window) {
    white_ = GlRenderer::CreateTexture(TextureKind::Picture, {1, 1}, std::string_view("\xFF\xFF\xFF\xFF"));
    copy_ = GlRenderer::CreateShader("void main() { gl_FragColor = texture2D(u_texture, v_uv); }");

    for (const GLenum role : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(role, buffer);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

ShaderId GlRenderer::CreateShader(std::string_view fragmentSource) {
    window_.MakeCurrent();
    shaders_.emplace_back(fragmentSource);
    return static_cast<ShaderId>(shaders_.size());
}

TextureId GlRenderer::CreateTexture(TextureKind kind, Int2 size, std::span<const char> bytes,
                                    const BytesRead& read) {
    window_.MakeCurrent();
    checkFitsDriver(size);
    if (!bytes.empty() && bytes.size() < byteCount(kind, size))
        throw std::invalid_argument("Too few bytes for the texture");

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const bool mipmapped = isMipmapped(kind, size);
    setSampling(kind, mipmapped);
    const TextureId texture{name};
    Texture& held = textures_[texture] = {kind, size};

    if (mipmapped && bytes.size() == MipmapBytes(size)) {
        defineLevels(kind, size, bytes, read);
    } else {
        define(kind, 0, size, nullptr);
        if (isTarget(kind)) held.Framebuffer = createFramebuffer(name);
        if (bytes.empty()) {
            clearLevelZero(kind, size);
        } else {
            replace(kind, 0, {0, 0}, size, bytes);
            if (read) read(bytes);
        }
        if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    }
    changed(held);
    return texture;
}

void GlRenderer::UpdateTexture(TextureId texture, Int2 corner, Int2 size, std::span<const char> bytes) {
    const Texture& held = textures_.at(texture);
    if (bytes.size() < byteCount(held.Kind, size))
        throw std::invalid_argument("Too few bytes for the texture");

    window_.MakeCurrent();
    glBindTexture(GL_TEXTURE_2D, ValueOf(texture));
    replace(held.Kind, 0, corner, size, bytes);
    if (isMipmapped(held.Kind, held.Size)) glGenerateMipmap(GL_TEXTURE_2D);
    changed(textures_.at(texture));
}

void GlRenderer::DestroyTexture(TextureId texture) {
    const auto entry = textures_.extract(texture);
    if (!entry) return;
    painted_.erase(texture);
    // What read it reads white now.
    ++lastVersion_;

    window_.MakeCurrent();
    const GLuint name = ValueOf(texture);
    glDeleteFramebuffers(1, &entry.mapped().Framebuffer);
    glDeleteTextures(1, &name);
}

void GlRenderer::Draw(const DrawList& list, TextureId target) {
    const Int2 size = sizeOf(target);
    findChanges(list, target, size);
    if (changes_.empty()) return stands(painted_.at(target), target);
    if (target != TextureId::None || window_.KeepsWhatItShows()) {
        Paint(list, target, changes_);
    } else {
        paintForgetfulWindow(list, size);
    }
    remember(list, target);
}

void GlRenderer::paintForgetfulWindow(const DrawList& list, Int2 size) {
    const float changed = std::transform_reduce(changes_.begin(), changes_.end(), 0.0f, std::plus{}, areaOf);
    if (changed > SmallChange * static_cast<float>(size.x) * static_cast<float>(size.y)) {
        Paint(list, TextureId::None);
        copyIsShown_ = false;
        return;
    }
    if (!copy(size)) copyIsShown_ = false;
    Paint(list, shownCopy_, copyIsShown_ ? std::span<const Rect>(changes_) : std::span<const Rect>());
    Paint(copyingList_, TextureId::None);
    copyIsShown_ = true;
}

bool GlRenderer::DrawAgain(TextureId target) {
    const auto found = painted_.find(target);
    if (found == painted_.end()) return false;
    Painted& painted = found->second;
    // A texture target is given a new version whenever it changes, and its size never does.
    const bool same = painted.AllTextures == lastVersion_ &&
                      (target != TextureId::None ||
                       (window_.Losses() == painted.Version && sizeOf(target) == painted.Size));
    if (same) {
        stands(painted, target);
    } else {
        // The list paints over itself as it remembers it.
        Draw(painted.List, target);
    }
    return true;
}

void GlRenderer::stands(Painted& painted, TextureId target) {
    painted.AllTextures = lastVersion_;
    if (target == TextureId::None) window_.KeepShowing();
}

bool GlRenderer::copy(Int2 size) {
    if (shownCopy_ != TextureId::None && textures_.at(shownCopy_).Size == size) return true;
    DestroyTexture(shownCopy_);
    shownCopy_ = CreateTexture(TextureKind::ScreenCopy, size, {});
    copyingList_ = {};
    copyingList_.Calls.push_back({{.Shader = copy_, .Texture = shownCopy_, .Opaque = true}, 0, 0, 6});
    for (const Float2 corner : {Float2{0, 0}, {1, 0}, {1, 1}, {0, 1}})
        copyingList_.Vertices.push_back({corner * 2.0f - 1.0f, corner, {0, 0}, {255, 255, 255, 255}, {}});
    copyingList_.Indices = {0, 1, 2, 0, 2, 3};
    return false;
}

void GlRenderer::Paint(const DrawList& list, TextureId target, std::span<const Rect> only) {
    const Int2 size = bindTarget(target);
    glViewport(0, 0, size.x, size.y);
    upload(GL_ARRAY_BUFFER, list.Vertices);
    upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices);
    const auto paint = [&](const std::optional<Rect>& area) {
        const Rect all{{0, 0}, Float2(size)};
        if (list.Calls.empty() ||
            !replacesFirst(list, shaderOf(list.Calls.front().State), area.value_or(all), Float2(size))) {
            clear(list.Background, area);
        }
        for (const DrawCall& call : list.Calls) {
            apply(call.State, list.Time, area);
            GlShader::ReadVerticesFrom(call.FirstVertex);
            // GL takes the place in the bound index buffer in the form of a pointer.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.IndexCount), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(  // NOLINT(performance-no-int-to-ptr)
                               call.FirstIndex * sizeof(std::uint16_t)));
        }
    };
    if (only.empty()) {
        paint(std::nullopt);
        paintedPixels_ += static_cast<std::uint64_t>(size.x) * static_cast<std::uint64_t>(size.y);
    }
    for (const Rect& area : only) {
        paint(area);
        paintedPixels_ += static_cast<std::uint64_t>(areaOf(area));
    }
    if (target != TextureId::None) changed(textures_.at(target));
}

void GlRenderer::findChanges(const DrawList& list, TextureId target, Int2 size) {
    Changes changes(size, changes_);
    const auto found = painted_.find(target);
    if (found == painted_.end()) return changes_.push_back({{0, 0}, Float2(size)});
    const Painted& before = found->second;
    const DrawList& then = before.List;
    if (list.Background != then.Background || list.Calls != then.Calls || list.Indices != then.Indices ||
        list.Vertices.size() != then.Vertices.size() || versionOf(target) != before.Version ||
        size != before.Size) {
        return changes_.push_back({{0, 0}, Float2(size)});
    }
    // A triangle that moves changes where it was and where it is; one whose texture or clock changed, where
    // it lies.
    const bool nothingMoved = sameBits(list.Vertices, then.Vertices);
    for (std::size_t i = 0; i < list.Calls.size(); ++i) {
        const DrawCall& call = list.Calls[i];
        const bool repainted = source(call.State).Version != before.Sources[i] ||
                               (list.Time != then.Time && shaderOf(call.State).ReadsTime());
        if (nothingMoved && !repainted) continue;
        for (std::size_t index = call.FirstIndex; index + 3 <= call.FirstIndex + call.IndexCount;
             index += 3) {
            // The indices are the same in both lists.
            const auto corners = [&](const DrawList& of) {
                const auto corner = [&](std::size_t k) { return &vertexAt(of, call, index + k); };
                return std::array{corner(0), corner(1), corner(2)};
            };
            const auto now = corners(list);
            const auto was = corners(then);
            if (!repainted && *now[0] == *was[0] && *now[1] == *was[1] && *now[2] == *was[2]) continue;
            changes.Add(now);
            changes.Add(was);
        }
    }
    changes.Finish();
}

void GlRenderer::remember(const DrawList& list, TextureId target) {
    Painted& painted = painted_[target];
    painted.List = list;  // Into the vectors of the last time, so that it allocates only as they grow.
    painted.Sources.clear();
    for (const DrawCall& call : list.Calls) painted.Sources.push_back(source(call.State).Version);
    painted.Version = versionOf(target);
    painted.Size = sizeOf(target);
    painted.AllTextures = lastVersion_;
}

Picture GlRenderer::ReadPixels(TextureId target) {
    // A picture that was left on the screen is no longer in the buffer that is read.
    if (target == TextureId::None && window_.IsKeepingShown()) Paint(painted_.at(target).List, target);
    const Int2 size = bindTarget(target);
    Picture picture{size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());

    const auto row = [&](std::ptrdiff_t y) { return picture.Pixels.begin() + y * size.x; };
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return picture;
}

Int2 GlRenderer::bindTarget(TextureId target) {
    window_.MakeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, target == TextureId::None ? 0 : textures_.at(target).Framebuffer);
    return sizeOf(target);
}

Int2 GlRenderer::sizeOf(TextureId target) const {
    return target == TextureId::None ? window_.SizeInPixels() : textures_.at(target).Size;
}

void GlRenderer::apply(const DrawState& state, float time, const std::optional<Rect>& only) {
    shaderOf(state).Use(state.Parameters, time);
    glBindTexture(GL_TEXTURE_2D, ValueOf(textures_.contains(state.Texture) ? state.Texture : white_));
    setClip(within(state.Clip, only));
    if (state.Opaque == blending_) {
        blending_ = !state.Opaque;
        if (blending_) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
    }
}

std::uint64_t GlRenderer::versionOf(TextureId target) const {
    return target == TextureId::None ? window_.Losses() : textures_.at(target).Version;
}

const GlShader& GlRenderer::shaderOf(const DrawState& state) const {
    return shaders_.at(ValueOf(state.Shader) - 1);
}

const GlRenderer::Texture& GlRenderer::source(const DrawState& state) const {
    const auto found = textures_.find(state.Texture);
    return found != textures_.end() ? found->second : textures_.at(white_);
}

}  // namespace zorvane
