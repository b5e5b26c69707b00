/*
 * Reads a shape from rows of text and gives its blocks' positions and its outline as an SVG path.
 * The constructor fills the list of cells that the other methods search and scale by the cell
 * size. Coordinates are whole cells with y growing downwards, as in SVG.
 */
#include "bake/art/Shape.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <stdexcept>

namespace zorvane::bake {
namespace {

constexpr glm::ivec2 Right{1, 0};
constexpr glm::ivec2 Down{0, 1};

/// How far a hollow corner is rounded where it touches the grid.
constexpr int HollowRadius = 10;

// With y pointing down this is a clockwise quarter turn: right (1, 0) becomes down (0, 1).
glm::ivec2 turnedRight(glm::ivec2 heading) {
    return {-heading.y, heading.x};
}

/// A path command that reaches a corner and rounds it, a little fuller than a circle would.
std::string roundedCorner(char command, glm::vec2 corner, glm::vec2 in, glm::vec2 out, float radius) {
    const auto point = [&](glm::vec2 along, float distance) {
        return fmt::format("{:g},{:g}", corner.x + along.x * distance, corner.y + along.y * distance);
    };
    const float handle = radius * 0.38f;
    return fmt::format("{}{}C{} {} {}", command, point(in, -radius), point(in, -handle), point(out, handle),
                       point(out, radius));
}

}  // namespace

Shape::Shape(const std::string& picture) {
    glm::ivec2 cell{};
    for (const char mark : picture) {
        if (mark == '/') {
            cell = {0, cell.y + 1};
            continue;
        }
        if (mark == '#') cells_.push_back(cell);
        // Marks other than '#' count towards the size too, so "#../##." is 3 x 2 although its
        // blocks span two columns.
        size_ = glm::max(size_, cell + 1);
        ++cell.x;
    }
    if (cells_.empty()) throw std::runtime_error(fmt::format("\"{}\" has no blocks", picture));
}

std::string Shape::Outline(int inset, int radius) const {
    // Walks the grid lines clockwise from the first block's top-left corner, the body on its right hand.
    std::string path;
    // Cells are stored row by row, so the first has none above it or to its left, and its top-left
    // corner surely lies on the outline.
    glm::ivec2 at = cells_.front();
    glm::ivec2 heading = Right;
    do {
        at += heading;
        const glm::ivec2 inward = turnedRight(heading);
        // Finds the cell beyond the grid point on the given side. Heading right with the side down
        // gives an offset of (0, 0), and with the side up (0, -1).
        const auto ahead = [&](glm::ivec2 side) { return has(at + (heading + side - 1) / 2); };
        const bool bulges = !ahead(inward);
        // The edge runs straight on here, so there is no corner to draw; continue still tests the
        // loop's condition.
        if (!bulges && !ahead(-inward)) continue;

        const glm::ivec2 next = bulges ? inward : -inward;
        // Moves the corner into the body by the inset: at a top-right corner with an inset of 4
        // the shift is (-4, 4). Hollow corners widen their radius by the inset, so the curve stays
        // parallel to the one without it.
        path += roundedCorner(path.empty() ? 'M' : 'L', at * CellSize + (inward + turnedRight(next)) * inset,
                              heading, next, static_cast<float>(bulges ? radius : HollowRadius + inset));
        heading = next;
    } while (at != cells_.front());
    return path + 'Z';
}

std::vector<glm::ivec2> Shape::Blocks() const {
    std::vector<glm::ivec2> centres;
    for (const glm::ivec2 cell : cells_) centres.push_back(cell * CellSize + CellSize / 2);
    return centres;
}

std::vector<glm::ivec2> Shape::LitBlocks() const {
    auto centres = Blocks();
    std::erase_if(centres, [&](glm::ivec2 centre) {
        // Whole-number division turns a centre back into its cell. Only blocks with no neighbour
        // to the left or above stay, so a 2 x 2 square keeps just its top-left one.
        return has(centre / CellSize - Right) || has(centre / CellSize - Down);
    });
    return centres;
}

bool Shape::has(glm::ivec2 cell) const {
    // Cells outside the picture are simply not found, so callers may ask beyond its edges.
    return std::ranges::find(cells_, cell) != cells_.end();
}

}  // namespace zorvane::bake
