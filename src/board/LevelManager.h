#pragma once

#include "board/input/BoardTouch.h"
#include "board/supply/HammerBookings.h"
#include "board/supply/SpawnDraw.h"
#include "board/supply/SpawnPlacement.h"

namespace zorvane {

/// Feeds a match: with the player's touches, and with new pieces.
class LevelManager {
public:
    void Init();

    LevelData* CurrentLevel() const { return draw_.Level(); }
    ICellLayer* SelectedLayer() const { return touch_.SelectedLayer(); }

    void LoadLevel(LevelData& level) { draw_.LoadLevel(level); }
    void SpawnStarterPiece(int numberOfPiece);
    /// Refills the blackboard's `HangingPieces`.
    void SpawnNextPiece();
    /// The hammer exists at once, at the top of the board, and joins the match with the next spawn.
    PiecePtr BookShatterColorPiece(CellLayerColor color);

private:
    void onLevelStart();
    void onLevelEnd();
    void spawnFirstLessonGroup();

    GameEvents& gameE_ = *Global::Instance->GameE;
    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;

    BoardTouch touch_;
    SpawnDraw draw_;
    SpawnPlacement placement_;
    HammerBookings hammers_;
    Subscriptions subscriptions_;
    Subscriptions duringLevel_;
};

}  // namespace zorvane
