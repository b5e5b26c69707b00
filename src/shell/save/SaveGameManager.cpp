/*
 * Reads the save pack from its file and writes it back. Requests and edits only raise flags, so
 * several in one frame cost a single write. The dirty flag alone doesn't start a write at the late
 * update; that takes a request.
 */
#include "shell/save/SaveGameManager.h"

#include "engine/routines/Worker.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "shell/Game.h"
#include "shell/GameEvents.h"

namespace zorvane {

SaveGameManager::SaveGameManager(bool useThreadSave) {
    if (useThreadSave) worker_ = std::make_unique<Worker>(Game::Instance->GetScene());
    GameEvents& gameE = *Global::Instance->GameE;
    subscriptions_.Add(gameE.RequestSaveGame, [this] { isRequestSave_ = true; });
    subscriptions_.Add(gameE.MarkDirtySaveGame, [this] { isDirty_ = true; });
    subscriptions_.Add(gameE.OnLateUpdate, [this] {
        if (isRequestSave_) DoSaveGame();
    });
    subscriptions_.Add(gameE.OnApplicationFocus, [this](bool focused) {
        if (!focused && (isDirty_ || isRequestSave_)) DoSaveGame();
    });
}

SaveGameManager::~SaveGameManager() = default;

std::string SaveGameManager::SaveGamePath() {
    return Global::Instance->Host->files.DataPath(FileName);
}

void SaveGameManager::DoLoadSavedGame() {
    const Platform& host = *Global::Instance->Host;
    if (host.files.Exists(FileName)) {
        savedPack_ = PlayerSavePack::LoadFromBinary(host.files.Read(FileName).value_or(""));
    } else {
        savedPack_ = {};
        savedPack_.SaveData.LastSaveTimeInTick = ToTicks(host.clock.Now());
    }
}

void SaveGameManager::DoSaveGame() {
    // The request flag is left as it is, so a requested save is tried again at the next late
    // update.
    if (isThreadSaving_) {
        isDirty_ = true;
        return;
    }
    savedPack_.SaveData.LastSaveTimeInTick = ToTicks(Global::Instance->Host->clock.Now());
    // The held board goes into this copy only; savedPack_ keeps the edits of the running turn.
    PlayerSavePack pack = savedPack_;
    if (heldBoard_) pack.SaveData.Board() = *heldBoard_;

    // Cleared before the write, because write() sets isDirty_ again when it fails.
    isDirty_ = isRequestSave_ = false;
    isThreadSaving_ = true;
    if (worker_) {
        worker_->Schedule([this, bytes = pack.SaveToBinary()] { write(bytes); });
    } else {
        write(pack.SaveToBinary());
    }
}

void SaveGameManager::write(const std::string& bytes) {
    if (!Global::Instance->Host->files.Write(FileName, bytes)) isDirty_ = true;
    isThreadSaving_ = false;
}

}  // namespace zorvane
