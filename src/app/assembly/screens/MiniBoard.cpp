/*
 * Draws small boards and single pieces as pictures for other screens. A board scales its own
 * object by the cell size, so its children are placed and sized in cells, while a mascot has no
 * board and is scaled by its size instead.
 */
#include "app/assembly/screens/MiniBoard.h"

namespace zorvane::Kit {

MiniBoard::MiniBoard(SceneObject& parent, Float2 position, Int2 cells, float cellSize)
    : Object(AddBox(parent, "MiniBoard", position, cells)), cells_(cells) {
    constexpr float rim = 0.21f;
    Object.Local.Scale = Float2(cellSize);
    // The well extends one rim past the cells on every side: a board of 6 by 2 gets a well of 6.42
    // by 2.42.
    AddImage(Object, "board/well", {0, 0}, cells_ + 2 * rim);
    AddImage(Object, "board/cell", {0, 0}, cells_).Fill = SpriteFill::Tiled;
}

Image& MiniBoard::AddPiece(std::string_view sprite, Float2 cell) const {
    return AddPicture(sprite, cell, SpriteNamed(Object, sprite).Bounds.Size());
}

Image& MiniBoard::AddPicture(std::string_view sprite, Float2 cell, Float2 size) const {
    // Turns a lower-left corner into the middle that AddImage expects, measured from the board's
    // middle. A picture of 2 by 1 at cell (0, 1) on a board of 6 by 2 lands at (-2, 0.5).
    return AddImage(Object, sprite, cell + (size - cells_) / 2.0f, size);
}

SceneObject& AddMascot(SceneObject& parent, std::string_view sprite, Float2 position, float cellSize,
                       float tilt) {
    SceneObject& mascot =
        AddImage(parent, sprite, position, SpriteNamed(parent, sprite).Bounds.Size() * cellSize).Object();
    mascot.Local.Rotation = tilt;
    return mascot;
}

}  // namespace zorvane::Kit
