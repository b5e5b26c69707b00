#pragma once

#include <string>

#include "shell/save/PlayerSaveData.h"

namespace zorvane {

struct UISaveData {
    int Diamond = 0;
};

/// The save file: a version number, the player's record and the screens' record.
struct PlayerSavePack {
    static constexpr int VERSION = 4;

    /// The version of the file that this was read from.
    int SAVED_VERSION = VERSION;
    PlayerSaveData SaveData;
    UISaveData UIData;

    /// Keeps what can be kept of a damaged file: the player's record if it is whole, else the mirrors.
    static PlayerSavePack LoadFromBinary(std::string_view bytes);
    std::string SaveToBinary() const;
};

}  // namespace zorvane
