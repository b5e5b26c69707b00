#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/pieces/Piece.h"

namespace zorvane {

/// A board as rows of text, the top row first and the last one on the floor. A '.' is an empty cell, and
/// touching cells of one letter are one piece: blue in lower case, yellow in upper case. These letters are
/// special kinds: g(um), h(ammer), k (lock), r(ocket) and w (heavy).
using BoardPicture = std::vector<std::string>;

/// Replaces the running match's board, hanging pieces and all, and saves it. Answers with a piece for each
/// letter.
std::map<char, PiecePtr> SetBoard(const BoardPicture& picture);

/// The settled pieces, up to the highest one. Special kinds have their letters; plain pieces are a, b, c...
/// in the order in which they are read.
BoardPicture PictureOfBoard();

}  // namespace zorvane
