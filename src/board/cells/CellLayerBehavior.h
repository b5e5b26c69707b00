#pragma once

#include "board/cells/LayerTypes.h"

namespace zorvane {

class BaseCellLayer;
class Cell;

/// A reaction that a layer can carry.
class CellLayerBehavior {
public:
    CellLayerBehavior(Cell& cell, BaseCellLayer& layer) : cell_(cell), layer_(layer) {}
    virtual ~CellLayerBehavior() = default;

    virtual void StartBehavior() {}
    virtual void EndBehavior() {}
    /// True keeps the event from the layers below.
    virtual bool OnBehaviorEvent(CellLayerBehaviorType /*type*/) { return false; }

protected:
    Cell& cell_;
    BaseCellLayer& layer_;
};

}  // namespace zorvane
