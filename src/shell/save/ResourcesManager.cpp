/*
 * Adds the amounts asked for through an event to the coins in the save pack, then marks the save
 * dirty.
 */
#include "shell/save/ResourcesManager.h"

#include "shell/GameEvents.h"
#include "shell/Global.h"
#include "shell/save/SaveGameManager.h"

namespace zorvane {

void ResourcesManager::Init() {
    increaseDiamond_ =
        Global::Instance->GameE->RequestIncreaseDiamond.Subscribe(this, &ResourcesManager::IncreaseDiamond);
}

void ResourcesManager::IncreaseDiamond(int amount, ResourceSource /*source*/) {
    PlayerSaveData& saveData = Global::Instance->SaveGameMgr->SavedPack().SaveData;
    // A saturating sum, so a huge amount can't wrap the balance round.
    saveData.SetCoin(SaturatingAdd(saveData.Coin(), amount));
    Global::Instance->GameE->MarkDirtySaveGame.Raise();
}

}  // namespace zorvane
