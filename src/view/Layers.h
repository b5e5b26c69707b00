#pragma once

#include "engine/render/Drawable.h"

namespace zorvane {

/// The drawing order, from the back to the front.
namespace SortingLayers {
inline constexpr SortingLayer Default{0};
inline constexpr SortingLayer UnderBlock{1};
inline constexpr SortingLayer Block{2};
inline constexpr SortingLayer OverBlock{3};
inline constexpr SortingLayer BlockPlacement{4};
inline constexpr SortingLayer FX{5};
inline constexpr SortingLayer UI{6};
inline constexpr SortingLayer Overlay{7};
}  // namespace SortingLayers

namespace ObjectLayers {
inline constexpr ObjectLayer Default{0};
inline constexpr ObjectLayer OuterGum{1};        ///< Seen only by the camera that makes the gum's outline.
inline constexpr ObjectLayer Piece{2};           ///< The colliders of blocks.
inline constexpr ObjectLayer SelectionPiece{3};  ///< The colliders of tray slots.
}  // namespace ObjectLayers

}  // namespace zorvane
