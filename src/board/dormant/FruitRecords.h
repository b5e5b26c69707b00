#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace zorvane {

/// The cells in which one wave of fruit appears.
struct FruitSpawnWaveData {
    std::vector<Int2> Positions;
};

/// Every wave of fruit of a level, in order.
struct FruitSpawnData {
    std::vector<FruitSpawnWaveData> Waves;
};

/// When fruit comes and how much of it.
struct FruitConfig {
    const zorvane::FruitSpawnData* FruitSpawnData = nullptr;
    int FruitSpawnTurn = 9;
    int FruitLastBigTurn = 3;
    int FruitPreShowTurn = 3;
    int FruitAmountPerSpawn = 3;
};

}  // namespace zorvane
