#pragma once

#include <atomic>
#include <memory>

#include "engine/base/Event.h"
#include "shell/save/PlayerSavePack.h"

namespace zorvane {

class Worker;

/// Owns the save pack, which the others edit in place. It is written at the end of a frame that asked for it,
/// and when the game loses the focus with changes unwritten.
class SaveGameManager {
public:
    static constexpr std::string_view FileName = "playerSave.save";

    explicit SaveGameManager(bool useThreadSave);
    ~SaveGameManager();

    PlayerSavePack& SavedPack() { return savedPack_; }
    static std::string SaveGamePath();

    void DoLoadSavedGame();
    void DoSaveGame();
    void SaveIfDirty() { isRequestSave_ = isRequestSave_ || isDirty_; }

    /// A turn edits the saved board as it goes. From its start to its end, the file gets the board as it was.
    void HoldBoard() { heldBoard_ = savedPack_.SaveData.Board(); }
    void ReleaseBoard() { heldBoard_.reset(); }

private:
    void write(const std::string& bytes);

    PlayerSavePack savedPack_;
    std::optional<SavedBoard> heldBoard_;
    std::atomic<bool> isDirty_ = false;
    std::atomic<bool> isThreadSaving_ = false;
    bool isRequestSave_ = false;
    std::unique_ptr<Worker> worker_;
    Subscriptions subscriptions_;
};

}  // namespace zorvane
