#include "shell/save/PlayerSavePack.h"

#include "engine/base/Log.h"
#include "shell/save/BinaryStream.h"

namespace zorvane {

PlayerSavePack PlayerSavePack::LoadFromBinary(std::string_view bytes) {
    BinaryReader reader(bytes);
    PlayerSavePack pack;
    pack.SAVED_VERSION = reader.Int32();
    // A file of zeros, as a power cut can leave, would otherwise pass for an old one with nothing achieved.
    if (pack.SAVED_VERSION < 1) reader.Fail();

    std::optional<PlayerSaveData> record = PlayerSaveData::LoadFromBinary(reader, pack.SAVED_VERSION);
    if (!record) Log::Warning("The save file is damaged; coins and high scores come from the preferences");
    pack.SaveData = record ? std::move(*record) : PlayerSaveData::FromMirrors();
    pack.UIData.Diamond = reader.Int32();
    return pack;
}

std::string PlayerSavePack::SaveToBinary() const {
    BinaryWriter writer;
    writer.Int32(VERSION);
    SaveData.SaveToBinary(writer);
    writer.Int32(UIData.Diamond);
    return writer.Bytes();
}

}  // namespace zorvane
