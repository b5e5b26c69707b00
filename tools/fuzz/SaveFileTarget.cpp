#include "FuzzTargets.h"
#include "board/BoardManager.h"
#include "driver/Harness.h"
#include "shell/Global.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/save/PlayerSavePack.h"
#include "shell/save/SaveGameManager.h"

namespace zorvane::Fuzz {
namespace {

/// Slides the first piece one column, whichever way it can go.
void playTurn(Harness& game) {
    const auto& pieces = Global::Instance->BoardMgr->Pieces();
    if (pieces.empty()) return;
    const Int2 cell = pieces.front()->CellOf(0);
    game.Slide(cell, cell.x + 1 < Global::Instance->PlayStats->BoardWidth ? 1 : -1);
    game.Settle();
}

}  // namespace

void PlaySaveFile(std::string_view bytes) {
    const std::string& dataDir = FreshDataDir();
    DiskFiles(dataDir, DiskFiles::Durability::SurvivesKill).Write(SaveGameManager::FileName, bytes);
    Harness game({.Platform = {.DataDir = dataDir},
                  .Prefs = {{"KEY_PRIVACY_POLICY", 1}, {"KEY_COMPLETED_TUTORIAL", 2047}}});
    // Whatever the pack keeps of the file, it must write back in a form that it reads the same way. A damaged
    // file falls back on the preferences, which the game reads only while it runs.
    const std::string kept = PlayerSavePack::LoadFromBinary(bytes).SaveToBinary();
    Require(PlayerSavePack::LoadFromBinary(kept).SaveToBinary() == kept, "a saved pack reads back as it was");

    game.Settle();
    playTurn(game);
    game.Quit();
}

}  // namespace zorvane::Fuzz
