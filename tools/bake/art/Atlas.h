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

/// Replaces the atlas/ folder inside `assets` with the pages and their index, atlas.json.
void WriteAtlas(const std::vector<Page>& pages, const std::string& assets);

}  // namespace zorvane::bake
