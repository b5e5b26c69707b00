/*
 * Draws pieces from a collection's lists, by weight or by the turns since they last came. Weighted
 * draws leave the collection as it is, while timed draws note the turn both in the entry and in
 * the match's shared history. A collection that takes over later reads that history, so a piece
 * isn't due again too early.
 */
#include "board/supply/PieceCollection.h"

#include "board/pieces/PieceData.h"
#include "engine/base/Random.h"
#include "shell/Global.h"
#include "shell/SinglePlayStatistics.h"

namespace zorvane {

namespace {

// Walks the running sum until it reaches the draw. With weights 1 and 3 and a draw of 2.5, the sum
// goes 1, then 4, so the second is taken.
const PieceData* drawWeighted(const std::vector<WeightedPiece>& entries) {
    if (entries.empty()) return nullptr;
    float total = 0;
    for (const WeightedPiece& entry : entries) total += entry.Weight;
    const float draw = Global::Instance->Chance->Range(0.0f, total);
    float sum = 0;
    for (const WeightedPiece& entry : entries) {
        sum += entry.Weight;
        if (sum >= draw) return entry.Data;
    }
    return nullptr;
}

// One draw serves the whole list, and the chances of the pieces that are due add up in list order:
// with 0.2 and 0.3, a draw of 0.4 passes the first and takes the second.
const PieceData* drawTimed(std::vector<TimedPiece>& entries, int turn) {
    const float draw = Global::Instance->Chance->Range(0.0f, 1.0f);
    float sum = 0;
    for (TimedPiece& entry : entries) {
        const int earliest = entry.Period - entry.Slack;
        if (turn - entry.LastTurn < earliest) continue;
        sum += static_cast<float>(turn + 1 - earliest) / static_cast<float>(2 * entry.Slack + 1);
        if (draw > sum) continue;
        entry.LastTurn = Global::Instance->PlayStats->LastPieceSpawnTurn[entry.Data] = turn;
        return entry.Data;
    }
    return nullptr;
}

}  // namespace

const PieceData* PieceCollection::GetData(PieceMask mask, PieceShape shape) const {
    for (const WeightedPiece& entry : Pieces) {
        if (entry.Data->Mask == mask && entry.Data->Shape == shape) return entry.Data;
    }
    return nullptr;
}

const PieceData* PieceCollection::GetRandomPiece() const {
    return drawWeighted(Pieces);
}

const PieceData* PieceCollection::GetRandomEmergency() const {
    return drawWeighted(EmergencyPieces);
}

const PieceData* PieceCollection::TryGetHelpPiece(int turn) {
    return drawTimed(HelpPieces, turn);
}

const PieceData* PieceCollection::TryGetHardPiece(int turn) {
    return drawTimed(HardPieces, turn);
}

// Zero counts as having come on turn 0, so a piece still waits out its shortest gap at the start.
void PieceCollection::ClearLastTurnData() {
    for (auto* entries : {&HelpPieces, &HardPieces}) {
        for (TimedPiece& entry : *entries) entry.LastTurn = 0;
    }
}

// The history is keyed by piece, so collections that share one also share its last turn. A piece
// without history keeps the turn it has.
void PieceCollection::InheritLastTurnData() {
    const auto& history = Global::Instance->PlayStats->LastPieceSpawnTurn;
    for (auto* entries : {&HelpPieces, &HardPieces}) {
        for (TimedPiece& entry : *entries) {
            if (const auto last = history.find(entry.Data); last != history.end())
                entry.LastTurn = last->second;
        }
    }
}

}  // namespace zorvane
