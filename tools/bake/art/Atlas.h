#pragma once

#include "bake/art/Sprite.h"

namespace zorvane::bake {

/// One texture of the atlas, and where on it each sprite's top-left pixel lies.
struct Page {
    static constexpr int MaxSide = 2048;
    /// Each sprite's edge is repeated this far outwards, so that mipmaps never mix in a neighbour.
    static constexpr int Padding = 8;

    struct Place {
        const Sprite* Source;
        int X;
        int Y;
    };

    std::string Name;
    Bitmap Image;
    std::vector<Place> Places;
};

/// Lays each group of sprites on the smallest page that holds it, or on several when none does.
std::vector<Page> Pack(const std::vector<Sprite>& sprites);

/// The picture followed by its mipmaps, each half the size of the one before, down to 1 x 1: what a page's
/// file holds, so that the game need not make them while it starts.
std::vector<Bitmap::Pixel> WithMipmaps(const Bitmap& picture);

/// Replaces the atlas/ folder inside `assets` with the pages and their index, atlas.json.
void WriteAtlas(const std::vector<Page>& pages, const std::string& assets);

}  // namespace zorvane::bake
