#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "board/cells/LayerTypes.h"
#include "shell/match/MatchSetup.h"

namespace zorvane {

class Piece;
struct PieceData;
struct ThemeData;

/// The match's blackboard. Pieces and effects never call the turn: they leave a request here, and the turn
/// takes it and clears it.
struct SinglePlayStatistics {
    // How the match is set up.
    int BoardWidth = 8;
    int BoardHeight = 16;
    zorvane::GameMode GameMode = zorvane::GameMode::Classic;
    zorvane::GameDifficult GameDifficult = zorvane::GameDifficult::Newbie;
    zorvane::GameOption GameOption = zorvane::GameOption::LockTop;
    const ThemeData* SelectedThemeData = nullptr;
    bool IsUnlockGumMode = false;

    // How it stands.
    int Score = 0;
    int TurnNumber = 0;
    int HighestPiecesPos = 0;
    /// Turns left with the board upside down.
    int GravityTurn = 0;
    bool IsPlaying = false;
    bool IsTurnRunning = false;
    bool IsInDanger = false;
    bool IsStopingAndGoHome = false;
    bool PauseInput = false;
    /// Open popups that keep touches from the board.
    int PopupCounter = 0;
    /// The pieces of the last spawn.
    std::vector<std::shared_ptr<Piece>> HangingPieces;

    // Requests to the running turn.
    CellLayerColor RequestShatter = CellLayerColor::NONE;
    std::uint64_t RequestShatterColumn = 0;
    std::uint64_t RequestDestroyColumn = 0;
    bool RequestDropPieces = false;
    bool RequestPlayDropAnim = false;
    int RequestPreFXDoneDropPieceStepCount = 0;
    int AfterDropFXAnim = 0;
    float ExtraDropTime = 0;
    float ExtraDelayPreDestroyPiece = 0;
    float ExtraDestroyTime = 0;
    float ExtraShatterWhiteTime = 0;

    // Requests to the supply.
    std::vector<const PieceData*> RequestSpawnPiece;
    int RequestNumberOfPieceSpawn = 0;
    int BookColorShatterPosition = -1;
    bool IgnoreSpawnPiece = false;
    int IgnoreSpawnPieceCount = 0;
    std::unordered_map<const PieceData*, int> LastPieceSpawnTurn;

    // The published hints: slot 1 names the best one, and they run from slot 2 to slot `GuideListLen`.
    bool GuideAvailable = false;
    int GuideListLen = 0;
    std::span<const int> GuideList;

    // Lessons.
    std::shared_ptr<Piece> OnlyMoveThisPiece;
    int TutorialFirst2Row = 0;
    bool TutorialNewMode = false;

    // Counted for analytics and the debug menu.
    int TurnWhichScore = 0;
    int SpawnPieceLeft = 0;
    int SpawnPieceRight = 0;
    int NumberOfSpawn2Pieces = 0;
    int NumberOfSpawn3Pieces = 0;
    int NumberOfSpawn4Pieces = 0;

    bool HasOption(zorvane::GameOption option) const { return HasAny(GameOption, option); }

    void RestartToBegin() {
        TurnNumber = 1;
        Score = TurnWhichScore = 0;
        IsInDanger = false;
        SpawnPieceLeft = SpawnPieceRight = 0;
        NumberOfSpawn2Pieces = NumberOfSpawn3Pieces = NumberOfSpawn4Pieces = 0;
        AfterDropFXAnim = GravityTurn = 0;
        ExtraDropTime = ExtraDelayPreDestroyPiece = 0;
        LastPieceSpawnTurn.clear();
    }
};

}  // namespace zorvane
