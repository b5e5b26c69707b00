#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace zorvane::bake {

/// Joined blocks on a grid, measured as the templates draw them: `CellSize` to a block, y downwards.
class Shape {
public:
    static constexpr int CellSize = 128;

    /// From rows of `#` and `.`, top row first, with `/` between them: "#./##".
    explicit Shape(const std::string& picture);

    /// The bounding box, in blocks.
    glm::ivec2 Size() const { return size_; }

    /// SVG path data for one rounded body, `inset` inside the blocks' edges.
    std::string Outline(int inset, int radius) const;

    /// The centre of every block.
    std::vector<glm::ivec2> Blocks() const;

    /// The centres of the blocks that catch the light: those with nothing above or to their left.
    std::vector<glm::ivec2> LitBlocks() const;

private:
    bool has(glm::ivec2 cell) const;

    std::vector<glm::ivec2> cells_;
    glm::ivec2 size_{};
};

}  // namespace zorvane::bake
