/*
 * Turns a lesson's table of pieces into real pieces on the board. Both public functions share one
 * loop and differ in the hanging flag and in the fall animation.
 */
#include "screens/lessons/LessonLayout.h"

#include "screens/lessons/TutorialUI.h"

namespace zorvane {
namespace {

/// How far above its cell a laid-out piece starts its fall.
constexpr float DropInHeight = 15;

std::vector<PiecePtr> spawnAll(const TutorialUI& tutUI, std::span<const LessonPiece> layout, bool isHanging) {
    std::vector<PiecePtr> pieces;
    pieces.reserve(layout.size());
    for (const LessonPiece& entry : layout) {
        // Data is a pointer to a member, so it first picks the shape pointer out of this overlay,
        // which must be set, and then follows it.
        pieces.push_back(Piece::SpawnPiece(*(tutUI.*entry.Data), entry.Cell, entry.Color, isHanging));
    }
    return pieces;
}

}  // namespace

std::vector<PiecePtr> LayOutLesson(const TutorialUI& tutUI, std::span<const LessonPiece> layout) {
    std::vector<PiecePtr> pieces = spawnAll(tutUI, layout, false);
    for (const PiecePtr& piece : pieces) piece->PlayDropAnim(DropInHeight);
    return pieces;
}

std::vector<PiecePtr> SpawnHanging(const TutorialUI& tutUI, std::span<const LessonPiece> pieces) {
    return spawnAll(tutUI, pieces, true);
}

}  // namespace zorvane
