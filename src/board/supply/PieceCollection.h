#pragma once

#include <string>
#include <vector>

#include "board/pieces/PieceMask.h"
#include "board/pieces/PieceShape.h"

namespace zorvane {

struct PieceData;

struct WeightedPiece {
    const PieceData* Data = nullptr;
    float Weight = 0;
};

/// A piece that comes about every `Period` turns: never sooner than `Period - Slack` after the last time.
struct TimedPiece {
    const PieceData* Data = nullptr;
    int Period = 0;
    int Slack = 0;
    int LastTurn = 0;
};

/// The pieces that one stretch of a level draws from.
class PieceCollection {
public:
    std::string Name;
    std::vector<WeightedPiece> Pieces;
    std::vector<TimedPiece> HelpPieces;
    std::vector<TimedPiece> HardPieces;
    /// The hammer that a row of one colour earns.
    const PieceData* SpecialShatter = nullptr;

    /// Given when the stack reaches `HeightRequire`, at most `EmergencyCount` times a match.
    std::vector<WeightedPiece> EmergencyPieces;
    int HeightRequire = 8;
    float EmergencyCount = 5;
    int MinDelayUntilNextEmergency = 5;
    int MaxDelayUntilNextEmergency = 5;

    /// Among `Pieces`. Like all that follow, null when there is none.
    const PieceData* GetData(PieceMask mask, PieceShape shape) const;
    const PieceData* GetRandomPiece() const;
    const PieceData* GetRandomEmergency() const;
    const PieceData* TryGetHelpPiece(int turn);
    const PieceData* TryGetHardPiece(int turn);

    void ClearLastTurnData();
    /// Takes over from the blackboard when each help and hard piece last came.
    void InheritLastTurnData();
};

}  // namespace zorvane
