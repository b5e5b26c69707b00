#pragma once

#include "app/assembly/screens/Kit.h"

namespace zorvane::Kit {

/// A small board for pictures of pieces. Whatever is below `Object` is measured in cells.
class MiniBoard {
public:
    MiniBoard(SceneObject& parent, Float2 position, Int2 cells, float cellSize);

    SceneObject& Object;

    /// A sprite of the board at its own size, with its lower-left corner at that of `cell`.
    Image& AddPiece(std::string_view sprite, Float2 cell) const;
    Image& AddPicture(std::string_view sprite, Float2 cell, Float2 size) const;

private:
    Float2 cells_;
};

/// A piece by itself, as an ornament.
SceneObject& AddMascot(SceneObject& parent, std::string_view sprite, Float2 position, float cellSize,
                       float tilt = 0);

}  // namespace zorvane::Kit
