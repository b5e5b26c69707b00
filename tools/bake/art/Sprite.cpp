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

template <class T, class Release>
auto own(T* object, Release* release) {
    return std::unique_ptr<T, Release*>(object, release);
}

[[noreturn]] void fail(GError* error) {
    throw std::runtime_error(own(error, g_error_free)->message);
}

Bitmap pixelsOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Bitmap image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    for (Bitmap::Pixel& pixel : image.Pixels) {
        const auto channel = [argb = *words++](int shift) {
            return static_cast<std::uint8_t>(argb >> shift);
        };
        pixel = {channel(16), channel(8), channel(0), channel(24)};
    }
    return image;
}

Bitmap rasterise(const std::string& svg) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
    const auto document = own(rsvg_handle_new_from_data(bytes, svg.size(), &error), g_object_unref);
    if (!document) fail(error);

    RsvgRectangle size{};
    rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &size.width, &size.height);
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > Sprite::MaxSide) {
        throw std::runtime_error(fmt::format("width and height must be 1 to {} pixels", Sprite::MaxSide));
    }

    const auto surface = own(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::lround(size.width), std::lround(size.height)),
        cairo_surface_destroy);
    const auto canvas = own(cairo_create(surface.get()), cairo_destroy);
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &size, &error)) fail(error);
    return pixelsOf(surface.get());
}

/// Reads the words of an attribute of the root element, if it is there; librsvg hides those it ignores.
template <class... Values>
void readAttribute(const std::string& svg, const std::string& name, Values&... values) {
    const auto root = svg.find("<svg");
    const auto attribute = svg.find(name + '=', root);
    if (attribute >= svg.find('>', root)) return;

    const auto quote = attribute + name.size() + 1;
    std::istringstream words(svg.substr(quote + 1, svg.find(svg[quote], quote + 1) - quote - 1));
    if (std::string surplus; !(words >> ... >> values) || words >> surplus) {
        throw std::runtime_error(fmt::format("{} takes {} value(s)", name, sizeof...(values)));
    }
}

Sprite render(const Drawing& drawing) try {
    Sprite sprite{.Name = drawing.Name, .Image = rasterise(drawing.Svg)};
    if (sprite.Name.starts_with("ui/")) sprite.PixelsPerUnit = UiPixelsPerUnit;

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
    std::vector<Sprite> sprites(drawings.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (auto i = next++; i < drawings.size(); i = next++) sprites[i] = render(drawings[i]);
    };

    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    for (auto& worker : workers) worker.get();
    return sprites;
}

}  // namespace zorvane::bake
