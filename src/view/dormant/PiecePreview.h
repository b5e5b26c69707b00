#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "shell/pools/MonoPoolable.h"

namespace zorvane {

class BaseCellLayer;
class PiecePlacement;

/// The faint picture of where a tray piece would land.
class PiecePreview : public MonoPoolable {
public:
    using MonoPoolable::MonoPoolable;

    void Init() override { tryInit(); }
    std::vector<BaseCellLayer*>& Layers() { return layers_; }
    Color PreviewColor() const { return previewColor_; }

    /// With its first block's pivot at `pos`.
    void ShowAtFirstPivot(Float2 pos);
    void SetData(const PiecePlacement& /*piece*/) {}
    void RemoveLastLayer();

private:
    void tryInit();

    std::vector<BaseCellLayer*> layers_;
    bool isInited_ = false;
    Color previewColor_;
    Float2 pivot_{0, 0};
};

}  // namespace zorvane
