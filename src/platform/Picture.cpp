/*
 * Drops each pixel's alpha and has stb write the packed RGB bytes as a PNG into a string.
 */
#include <stb/stb_image_write.h>

#include "platform/Renderer.h"

namespace zorvane {

std::string Picture::EncodePng() const {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(Pixels.size() * 3);
    for (const Pixel pixel : Pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});

    std::string png;
    const auto append = [](void* out, void* bytes, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
    };
    // The stride of 0 tells stb that rows follow each other without padding.
    stbi_write_png_to_func(append, &png, Size.x, Size.y, 3, rgb.data(), 0);
    return png;
}

}  // namespace zorvane
