/*
 * Bakes an art folder into an atlas by loading, rendering, packing and writing; an exception ends
 * it with a message and exit code 1.
 */
#include <fmt/core.h>

#include <exception>

#include "bake/art/Atlas.h"

int main(int argc, char** argv) try {
    using namespace zorvane::bake;
    if (argc != 3) {
        fmt::print(stderr, "usage: zorvane-bake-art <art folder> <baked assets folder>\n");
        return 2;
    }
    // Kept in a variable because the packed pages point into it.
    const auto sprites = Render(LoadDrawings(argv[1]));
    WriteAtlas(Pack(sprites), argv[2]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "zorvane-bake-art: {}\n", error.what());
    return 1;
}
