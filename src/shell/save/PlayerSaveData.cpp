/*
 * Keeps progress in two places: a full binary record, and copies of the coins, last mode and high
 * scores in the preferences. The setters update the copies at once, while the record is written by
 * SaveToBinary. FromMirrors rebuilds what it can from the copies; the unfinished board has none
 * and comes back empty.
 */
#include "shell/save/PlayerSaveData.h"

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"
#include "shell/save/BinaryStream.h"

namespace zorvane {
namespace {

// Any number other than Gum's, even an unknown one, means Classic.
GameMode knownMode(int stored) {
    return stored == ValueOf(GameMode::Gum) ? GameMode::Gum : GameMode::Classic;
}

std::vector<PieceSave> readPieces(BinaryReader& reader) {
    const int count = reader.Int32();
    // Checked before the vector is made, so a damaged count cannot demand huge memory. With 50
    // bytes left, 50 / 24 allows 2 pieces, and a count of 3 fails.
    if (count < 0 || static_cast<std::size_t>(count) > reader.Remaining() / PieceSave::ByteSize) {
        reader.Fail();
        return {};
    }
    std::vector<PieceSave> pieces(count);
    for (PieceSave& piece : pieces) piece = PieceSave::LoadFromBinary(reader);
    return pieces;
}

void writePieces(BinaryWriter& writer, const std::vector<PieceSave>& pieces) {
    writer.Int32(static_cast<int>(pieces.size()));
    for (const PieceSave& piece : pieces) piece.SaveToBinary(writer);
}

}  // namespace

void PlayerSaveData::SetCoin(int coin) {
    coin_ = coin;
    Global::Instance->Prefs->SetInt(Key_SaveCoin, coin);
}

void PlayerSaveData::SetLastPlayedLevel(GameMode mode) {
    lastPlayedLevel_ = mode;
    Global::Instance->Prefs->SetInt(Key_SaveLastPlayedLevel, ValueOf(mode));
}

void PlayerSaveData::SetHighScore(GameMode mode, int score) {
    const bool isGum = mode == GameMode::Gum;
    (isGum ? gumHighScore_ : highScore_) = score;
    Global::Instance->Prefs->SetInt(isGum ? Key_SaveGumHighScore : Key_SaveHighScore, score);
    // Raised after both copies are stored, so handlers read the new score.
    Global::Instance->GameE->OnHighScoreUpdate.Raise(mode, score);
}

std::optional<PlayerSaveData> PlayerSaveData::LoadFromBinary(BinaryReader& reader, int version) {
    PlayerSaveData data;
    data.coin_ = reader.Int32();
    data.LastSaveTimeInTick = reader.Int64();
    data.lastPlayedLevel_ = knownMode(reader.Int32());
    // Older versions lack the later fields, which then keep their defaults. SaveToBinary writes
    // all of them, in this same order.
    if (version > 1) data.highScore_ = reader.Int32();
    if (version > 2) data.gumHighScore_ = reader.Int32();
    if (version > 3) {
        data.BoardScore = reader.Int32();
        data.Pieces = readPieces(reader);
        data.HangingPieces = readPieces(reader);
    }
    // One check is enough, as a failed reader stays failed and gives zeros.
    if (reader.Failed()) return std::nullopt;
    return data;
}

PlayerSaveData PlayerSaveData::FromMirrors() {
    const Preferences& prefs = *Global::Instance->Prefs;
    PlayerSaveData data;
    // Without a stored value, the starting 200 coins remain.
    data.coin_ = prefs.GetInt(Key_SaveCoin, data.coin_);
    // The save time has no copy, so the present moment stands in.
    data.LastSaveTimeInTick = ToTicks(Global::Instance->Host->clock.Now());
    data.lastPlayedLevel_ = knownMode(prefs.GetInt(Key_SaveLastPlayedLevel));
    data.highScore_ = prefs.GetInt(Key_SaveHighScore);
    data.gumHighScore_ = prefs.GetInt(Key_SaveGumHighScore);
    return data;
}

void PlayerSaveData::SaveToBinary(BinaryWriter& writer) const {
    writer.Int32(coin_);
    writer.Int64(LastSaveTimeInTick);
    for (const int field : {ValueOf(lastPlayedLevel_), highScore_, gumHighScore_, BoardScore})
        writer.Int32(field);
    writePieces(writer, Pieces);
    writePieces(writer, HangingPieces);
}

}  // namespace zorvane
