/*
 * Turns SVG drawings into bitmaps, together with the placement data their root elements carry.
 * Worker threads draw indices from a shared counter and pass each drawing through `render`, which
 * reads the bleed first because `rasterise` needs it. The other attributes follow once the pixels
 * exist, since the border is checked against the finished image. Helpers report trouble by
 * throwing, and `render` puts the drawing's origin in front of the message.
 */
#include "bake/art/Sprite.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace zorvane::bake {
namespace {

constexpr double UiPixelsPerUnit = 2;

// Ties an object of a C library to its release function, so that it is freed when an exception
// leaves the scope too. A null pointer is not released, which lets callers test the result for
// failure.
template <class T, class Release>
auto own(T* object, Release* release) {
    return std::unique_ptr<T, Release*>(object, release);
}

// Takes ownership of `error`. The exception copies the message before the temporary owner frees it
// at the end of the statement.
[[noreturn]] void fail(GError* error) {
    throw std::runtime_error(own(error, g_error_free)->message);
}

/// Leaves out the `margin` pixels along each edge.
Bitmap pixelsOf(cairo_surface_t* surface, int margin) {
    // Cairo may still hold drawing back; the pixel memory is complete only after a flush.
    cairo_surface_flush(surface);
    Bitmap image(cairo_image_surface_get_width(surface) - 2 * margin,
                 cairo_image_surface_get_height(surface) - 2 * margin);
    const auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.Height; ++y) {
        // Rows lie `stride` bytes apart, which may be more than their pixels fill. The top margin
        // is therefore skipped in bytes, and the left one in whole pixels after the cast.
        const auto* words = reinterpret_cast<const std::uint32_t*>(data + (y + margin) * stride) + margin;
        for (int x = 0; x < image.Width; ++x) {
            const auto channel = [argb = *words++](int shift) {
                return static_cast<std::uint8_t>(argb >> shift);
            };
            // Cairo packs a pixel into one native-endian word with alpha on top, so shifts work on
            // either byte order: 0x80402010 becomes {0x40, 0x20, 0x10, 0x80}.
            image.At(x, y) = {channel(16), channel(8), channel(0), channel(24)};
        }
    }
    return image;
}

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

Document parse(const std::string& svg) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
    auto document = own(rsvg_handle_new_from_data(bytes, svg.size(), &error), g_object_unref);
    if (!document) fail(error);
    return document;
}

/// Reads the words of an attribute of the root element, if it is there; librsvg hides those it ignores.
template <class... Values>
void readAttribute(const std::string& svg, const std::string& name, Values&... values) {
    const auto root = svg.find("<svg");
    const auto attribute = svg.find(name + '=', root);
    // A name that is not found gives `npos`, which passes this test as well, so the caller's
    // defaults stay. Stopping at the first `>` keeps attributes of child elements out.
    if (attribute >= svg.find('>', root)) return;

    const auto quote = attribute + name.size() + 1;
    std::istringstream words(svg.substr(quote + 1, svg.find(svg[quote], quote + 1) - quote - 1));
    // Too few words fail in the fold and too many leave a surplus, so `data-border="4 4 4"` throws
    // and does not fill just three sides.
    if (std::string surplus; !(words >> ... >> values) || words >> surplus) {
        throw std::runtime_error(fmt::format("{} takes {} value(s)", name, sizeof...(values)));
    }
}

/// The drawing inside a larger one that leaves `bleed` pixels round it, with what lies past its edges
/// drawn there too. A blur near an edge then reads what the drawing has past it, and not the nothing past
/// the canvas: a backdrop cut off at the screen's edge keeps its colours up to its last pixel.
std::string withBleed(const std::string& svg, int width, int height, int bleed) {
    const auto root = svg.find("<svg");
    // Whatever precedes the root stays in front, and the old root becomes a nested element moved
    // in by `bleed`. A 100 by 50 drawing with a bleed of 10 lands at (10, 10) in one of 120 by 70.
    return svg.substr(0, root) +
           fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)",
                       width + 2 * bleed, height + 2 * bleed) +
           fmt::format(R"(<svg x="{0}" y="{0}" overflow="visible")", bleed) + svg.substr(root + 4) + "</svg>";
}

Bitmap rasterise(const std::string& svg, int bleed) {
    Document document = parse(svg);
    RsvgRectangle size{};
    rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &size.width, &size.height);
    // A size that cannot be told in pixels stays zero and is refused here too. The limit is for
    // the drawing alone: the surface may be larger by twice the bleed.
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > Sprite::MaxSide) {
        throw std::runtime_error(fmt::format("width and height must be 1 to {} pixels", Sprite::MaxSide));
    }

    const int width = static_cast<int>(std::lround(size.width));
    const int height = static_cast<int>(std::lround(size.height));
    if (bleed > 0) {
        document = parse(withBleed(svg, width, height, bleed));
        size = {.width = width + 2.0 * bleed, .height = height + 2.0 * bleed};
    }
    const auto surface =
        own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 2 * bleed, height + 2 * bleed),
            cairo_surface_destroy);
    const auto canvas = own(cairo_create(surface.get()), cairo_destroy);
    GError* error = nullptr;
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &size, &error)) fail(error);
    return pixelsOf(surface.get(), bleed);
}

Sprite render(const Drawing& drawing) try {
    int bleed = 0;
    readAttribute(drawing.Svg, "data-bleed", bleed);
    if (bleed < 0 || bleed > Sprite::MaxSide) {
        throw std::runtime_error(fmt::format("data-bleed must be 0 to {} pixels", Sprite::MaxSide));
    }
    Sprite sprite{.Name = drawing.Name, .Image = rasterise(drawing.Svg, bleed)};
    // Set before `data-pixels-per-unit` is read, so that the attribute can still override it.
    if (sprite.Name.starts_with("ui/")) sprite.PixelsPerUnit = UiPixelsPerUnit;

    // These names refer to the elements of `Border` itself, so reading into them fills the sprite.
    auto& [left, bottom, right, top] = sprite.Border;
    readAttribute(drawing.Svg, "data-page", sprite.Group);
    readAttribute(drawing.Svg, "data-pivot", sprite.Pivot[0], sprite.Pivot[1]);
    readAttribute(drawing.Svg, "data-pixels-per-unit", sprite.PixelsPerUnit);
    readAttribute(drawing.Svg, "data-border", left, bottom, right, top);

    if (sprite.PixelsPerUnit <= 0) throw std::runtime_error("data-pixels-per-unit must be above 0");
    if (left + right > sprite.Image.Width || bottom + top > sprite.Image.Height) {
        throw std::runtime_error("data-border is larger than the drawing");
    }
    return sprite;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", drawing.Origin, error.what()));
}

}  // namespace

std::vector<Sprite> Render(const std::vector<Drawing>& drawings) {
    // Sized up front so that workers write to separate elements without a lock, and the results
    // keep the order of the drawings.
    std::vector<Sprite> sprites(drawings.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (auto i = next++; i < drawings.size(); i = next++) sprites[i] = render(drawings[i]);
    };

    // The core count may be reported as 0, which would leave nobody to do the work.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Rethrows what a worker threw. The remaining futures then wait in their destructors, so no
    // thread outlives `sprites` and `next`, which are declared before them.
    for (auto& worker : workers) worker.get();
    return sprites;
}

}  // namespace zorvane::bake
