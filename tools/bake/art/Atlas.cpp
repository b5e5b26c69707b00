/*
 * Lays rendered sprites out on square or two-to-one pages and writes them to disk with their
 * mipmaps and a JSON index. Sprites are gathered by group, and each page is grown until the rest
 * of its group fits or the size limit is reached; what is placed leaves the group, and the
 * remainder goes to the next page. Places hold pointers to the sprites, so the sprites must
 * outlive the pages.
 */
#include "bake/art/Atlas.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace zorvane::bake {
namespace {

namespace fs = std::filesystem;
using Group = std::vector<const Sprite*>;

/// Sprites start on multiples of this, which keeps them aligned with the first mipmaps' pixels.
constexpr int Grid = 8;

/// Places as many as fit. A sprite that is alone has no neighbours to be padded against.
std::vector<Page::Place> arrange(const Group& group, int width, int height) {
    const int padding = group.size() > 1 ? Page::Padding : 0;
    // Sizes are packed in grid cells, with padding on both sides and rounded up. A sprite 30
    // pixels wide takes (30 + 16 + 7) / 8 = 6 cells, or 48 pixels; alone on its page it takes (30
    // + 7) / 8 = 4.
    const auto span = [&](int pixels) { return (pixels + 2 * padding + Grid - 1) / Grid; };
    std::vector<stbrp_rect> boxes;
    for (const Sprite* sprite : group) {
        boxes.push_back({.w = span(sprite->Image.Width), .h = span(sprite->Image.Height)});
    }

    stbrp_context packer;
    // One node for each column of cells is what the packer needs to work without running short.
    // The context keeps a pointer to them, so they must live until the packing is done.
    std::vector<stbrp_node> skyline(width / Grid);
    stbrp_init_target(&packer, width / Grid, height / Grid, skyline.data(), static_cast<int>(skyline.size()));
    stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()));

    std::vector<Page::Place> places;
    // The packer hands the boxes back in their first order, so a box and its sprite share an
    // index.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i].was_packed) continue;
        // The padding is as wide as a grid cell, so the sprite itself also starts on the grid: a
        // box at cell 3 puts it at 3 * 8 + 8 = 32.
        places.push_back({group[i], boxes[i].x * Grid + padding, boxes[i].y * Grid + padding});
    }
    return places;
}

void paste(Bitmap& page, const Page::Place& place) {
    const Bitmap& image = place.Source->Image;
    // The border is cut off at the edges of the page, which a sprite without padding touches.
    const int right = std::min(place.X + image.Width + Page::Padding, page.Width);
    const int bottom = std::min(place.Y + image.Height + Page::Padding, page.Height);
    for (int y = std::max(place.Y - Page::Padding, 0); y < bottom; ++y) {
        for (int x = std::max(place.X - Page::Padding, 0); x < right; ++x) {
            // Clamping repeats the nearest edge pixel: for a sprite at X = 32, the page's columns
            // 24 to 31 all take column 0 of the image.
            page.At(x, y) = image.At(std::clamp(x - place.X, 0, image.Width - 1),
                                     std::clamp(y - place.Y, 0, image.Height - 1));
        }
    }
}

/// Fills one page, and takes what it holds out of the group.
Page takePage(std::string name, Group& group) {
    int width = Grid;
    int height = Grid;
    auto places = arrange(group, width, height);
    // Doubles the width first and then the height: 8 x 8, 16 x 8, 16 x 16 and so on. The height is
    // the last to reach the limit, so testing it alone keeps both sides within it.
    while (places.size() < group.size() && height < Page::MaxSide) {
        (width == height ? width : height) *= 2;
        places = arrange(group, width, height);
    }

    Page page{std::move(name), Bitmap(width, height), std::move(places)};
    for (const Page::Place& place : page.Places) {
        paste(page.Image, place);
        std::erase(group, place.Source);
    }
    return page;
}

/// Each pixel is the mean of the four that it stands for, premultiplied as they are.
Bitmap halve(const Bitmap& image) {
    Bitmap half(std::max(image.Width / 2, 1), std::max(image.Height / 2, 1));
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            // The clamps matter once a side is down to one pixel: halving 2 x 1 reads its only row
            // twice, so the mean still has four parts.
            const int left = std::min(2 * x, image.Width - 1), right = std::min(2 * x + 1, image.Width - 1);
            const int top = std::min(2 * y, image.Height - 1), bottom = std::min(2 * y + 1, image.Height - 1);
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const int sum = image.At(left, top)[channel] + image.At(right, top)[channel] +
                                image.At(left, bottom)[channel] + image.At(right, bottom)[channel];
                // Adding 2 rounds to the nearest value: a sum of 7 gives 2, where plain division
                // would give 1.
                half.At(x, y)[channel] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

void write(const fs::path& path, const void* bytes, std::size_t size) {
    std::ofstream file(path, std::ios::binary);
    file.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    // Closing flushes what is still buffered, so the test after it also catches a disk that fills
    // up at the very end.
    file.close();
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
}

}  // namespace

std::vector<Page> Pack(const std::vector<Sprite>& sprites) {
    // The map orders the groups by name, so the pages do not depend on the order in which groups
    // first appear.
    std::map<std::string, Group> groups;
    for (const Sprite& sprite : sprites) groups[sprite.Group].push_back(&sprite);

    std::vector<Page> pages;
    for (auto& [name, group] : groups) {
        for (int number = 1; !group.empty(); ++number) {
            // The first page has the group's bare name, and later ones are numbered from 2, as in
            // "name.2".
            pages.push_back(takePage(number == 1 ? name : fmt::format("{}.{}", name, number), group));
        }
    }
    return pages;
}

std::vector<Bitmap::Pixel> WithMipmaps(const Bitmap& picture) {
    std::vector<Bitmap::Pixel> chain = picture.Pixels;
    // A 4 x 2 picture gives 8 + 2 + 1 = 11 pixels in all, and a 1 x 1 picture gets no further
    // level.
    for (Bitmap level = picture; level.Width > 1 || level.Height > 1;) {
        level = halve(level);
        chain.insert(chain.end(), level.Pixels.begin(), level.Pixels.end());
    }
    return chain;
}

void WriteAtlas(const std::vector<Page>& pages, const std::string& assets) {
    const fs::path root = assets;
    // Clears out pages that are no longer made, and the old index along with them, so a bake that
    // fails halfway leaves no index behind.
    fs::remove_all(root / "atlas");
    fs::create_directories(root / "atlas");

    nlohmann::json index;
    for (const Page& page : pages) {
        for (const auto& [sprite, x, y] : page.Places) {
            // The page is added to the list only after its sprites, so the length of the list is
            // still this page's own index; for the first page it is 0.
            index["sprites"][sprite->Name] = {{"page", index["pages"].size()},
                                              {"rect", {x, y, sprite->Image.Width, sprite->Image.Height}},
                                              {"pivot", sprite->Pivot},
                                              {"pixelsPerUnit", sprite->PixelsPerUnit},
                                              {"border", sprite->Border}};
        }
        const std::string file = fmt::format("atlas/{}.rgba", page.Name);
        index["pages"].push_back(
            {{"file", file}, {"width", page.Image.Width}, {"height", page.Image.Height}});
        const std::vector<Bitmap::Pixel> chain = WithMipmaps(page.Image);
        // The file is bare pixels, so a reader needs the width and height from the index to find
        // the levels in it.
        write(root / file, chain.data(), chain.size() * sizeof(Bitmap::Pixel));
    }

    // Last, because the build takes this file as the sign of a finished bake.
    const std::string text = index.dump();
    write(root / "atlas/atlas.json", text.data(), text.size());
}

}  // namespace zorvane::bake
