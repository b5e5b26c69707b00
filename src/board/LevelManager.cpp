/*
 * Runs the supply of a match by passing work between the draw, the placement, the booked hammers
 * and the touch input. Two subscriptions last as long as the manager and mark the start and end of
 * a level; the others live only in between. Each spawn refills the shared HangingPieces and then
 * announces them.
 */
#include "board/LevelManager.h"

#include <utility>

#include "engine/base/Random.h"
#include "shell/GameEvents.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/PrefabReference.h"

namespace zorvane {

void LevelManager::Init() {
    subscriptions_.Add(gameE_.OnLevelStart, this, &LevelManager::onLevelStart);
    subscriptions_.Add(gameE_.OnLevelEnd, this, &LevelManager::onLevelEnd);
}

void LevelManager::onLevelStart() {
    draw_.Rewind();
    // Makes a second start without an end harmless: touches and the emergency count would
    // otherwise be handled twice.
    duringLevel_.Clear();
    duringLevel_.Add(gameE_.OnUpdate, &touch_, &BoardTouch::Update);
    duringLevel_.Add(gameE_.OnDoneDropPiece, [this](int order) {
        if (order == 3) draw_.CountDownEmergency();
    });
}

void LevelManager::onLevelEnd() {
    duringLevel_.Clear();
    touch_.Forget();
    hammers_.Discard();
}

void LevelManager::SpawnStarterPiece(int numberOfPiece) {
    placement_.LayOutStarters(draw_.DrawStarters(numberOfPiece));
}

void LevelManager::SpawnNextPiece() {
    playStats_.HangingPieces.clear();
    // The lesson's group counts this down to 0, so it comes once. Booked hammers are not delivered
    // on that path and wait for the next spawn.
    if (playStats_.TutorialFirst2Row == 1) {
        spawnFirstLessonGroup();
    } else {
        // The hammers are counted before Deliver, so the draw knows how many are coming. The
        // result is a reference, so nothing may draw again before Hang has used it.
        const std::vector<SpawnPieceData>& drawn = draw_.DrawNext(hammers_.Count());
        hammers_.Deliver();
        placement_.Hang(drawn);
    }
    gameE_.OnSpawnNextPieces.Raise(playStats_.HangingPieces);
}

void LevelManager::spawnFirstLessonGroup() {
    const PrefabReference& prefabs = *Global::Instance->PrefabRef;
    playStats_.HangingPieces = {
        Piece::SpawnPiece(*prefabs.Piece2x1Data, {2, 15}, CellLayerColor::COLOR1, true),
        Piece::SpawnPiece(*prefabs.Piece1x2Data, {4, 14}, CellLayerColor::COLOR1, true)};
    // Saved like any other spawn, or a game closed now would come back without them.
    for (const PiecePtr& piece : playStats_.HangingPieces) piece->CreateHangingSave();
    --playStats_.TutorialFirst2Row;
}

PiecePtr LevelManager::BookShatterColorPiece(CellLayerColor color) {
    // Drawn even if a fixed column replaces it, so the random sequence advances equally either
    // way. The fixed column, where 0 is valid, is reset to -1 and serves one hammer.
    const int drawn = Global::Instance->Chance->Range(0, playStats_.BoardWidth);
    const int fixed = std::exchange(playStats_.BookColorShatterPosition, -1);
    return hammers_.Book(*draw_.Collection().SpecialShatter, color, fixed >= 0 ? fixed : drawn);
}

}  // namespace zorvane
