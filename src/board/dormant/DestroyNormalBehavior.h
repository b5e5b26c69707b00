#pragma once

#include "board/cells/CellLayerBehavior.h"

namespace zorvane {

/// A block that takes a number of destroys to go. Each destroy it lives through is used up here, so the
/// layers below it hear nothing of it.
class DestroyNormalBehavior : public CellLayerBehavior {
public:
    using CellLayerBehavior::CellLayerBehavior;

    /// The destroy that takes the block: the first at 1 or less.
    int DestroyCount = 0;

    bool OnBehaviorEvent(CellLayerBehaviorType type) override;
};

/// The same, but the destroy goes on to the layers below.
class DestroyNormalNotConsumeBehavior : public DestroyNormalBehavior {
public:
    using DestroyNormalBehavior::DestroyNormalBehavior;

    bool OnBehaviorEvent(CellLayerBehaviorType type) override {
        DestroyNormalBehavior::OnBehaviorEvent(type);
        return false;
    }
};

}  // namespace zorvane
