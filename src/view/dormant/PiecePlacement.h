#pragma once

#include <array>
#include <vector>

#include "board/cells/LayerTypes.h"
#include "shell/pools/MonoPoolable.h"

namespace zorvane {

class BaseCellLayer;
class BoxCollider;
struct PieceData;

/// One slot of the tray: a piece that lifts and grows while a finger holds it, and follows the finger a
/// little faster than it moves.
class PiecePlacement : public MonoPoolable {
public:
    static constexpr int GridSize = 20;

    PiecePlacement(SceneObject& object, SceneObject& selectedTrans, SceneObject& pivot, BoxCollider& collider)
        : MonoPoolable(object), SelectedTrans(selectedTrans), Pivot(pivot), Collider(collider) {}

    /// How far the held piece lifts.
    Float2 SelectedOffset{0, 2};
    /// The part that lifts, and the part that grows.
    SceneObject& SelectedTrans;
    SceneObject& Pivot;
    BoxCollider& Collider;

    std::vector<BaseCellLayer*>& Layers() { return layers_; }
    const PieceData* Data() const { return pieceData_; }
    /// The cells of the piece, from its anchor.
    std::vector<Int2>& RelateCellPosition() { return relateCellPosition_; }
    /// Where the piece last fitted on the board.
    Int2& CacheCanDropPosition() { return cacheCanDropPosition_; }
    bool IsDropped() const { return isDropped_; }
    bool IsSelected() const { return isSelected_; }

    void Init() override { tryInit(); }
    /// Back at rest, with a new piece.
    void SetData(const PieceData& data);
    // The finger, in screen pixels.
    void MouseDown(Float2 position);
    void MouseDrag(Float2 position);
    void MouseUp(Float2 position);
    LayerTextureId GetTexId(int i, int j) const { return textures_[i][j]; }
    /// The piece has gone onto the board.
    void DoneDropped();
    void RemoveLastLayer();

private:
    void Update() override;
    void tryInit();
    Float2 toWorld(Float2 screen) const;

    Float2 selectedScaleRange_{0.5f, 1};
    std::vector<BaseCellLayer*> layers_;
    const PieceData* pieceData_ = nullptr;
    std::vector<Int2> relateCellPosition_;
    Int2 cacheCanDropPosition_{0, 0};
    bool isInited_ = false;
    Float2 lastMousePos_{0, 0};
    Float2 startingPos_{0, 0};
    bool isSelected_ = false;
    float selectedTimeOffset_ = 0;
    bool isDropped_ = false;
    std::array<std::array<LayerTextureId, GridSize>, GridSize> textures_{};
};

}  // namespace zorvane
