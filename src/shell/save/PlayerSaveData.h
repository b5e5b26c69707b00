#pragma once

#include <optional>
#include <vector>

#include "shell/match/MatchSetup.h"
#include "shell/save/PieceSave.h"

namespace zorvane {

/// An unfinished match.
struct SavedBoard {
    int BoardScore = 0;
    std::vector<PieceSave> Pieces;
    std::vector<PieceSave> HangingPieces;
};

/// The player's progress. The setters mirror their values in the preferences, so that these outlive a damaged
/// save file.
class PlayerSaveData : public SavedBoard {
public:
    static constexpr std::string_view Key_SaveCoin = "Key_SaveCoin";
    static constexpr std::string_view Key_SaveHighScore = "Key_SaveHighScore";
    static constexpr std::string_view Key_SaveGumHighScore = "Key_SaveGumHighScore";
    static constexpr std::string_view Key_SaveLastPlayedLevel = "Key_SaveLastPlayedLevel";

    std::int64_t LastSaveTimeInTick = 0;

    int Coin() const { return coin_; }
    GameMode LastPlayedLevel() const { return lastPlayedLevel_; }
    int HighScore() const { return highScore_; }
    int GumHighScore() const { return gumHighScore_; }
    int HighScoreOf(GameMode mode) const { return mode == GameMode::Gum ? gumHighScore_ : highScore_; }

    void SetCoin(int coin);
    void SetLastPlayedLevel(GameMode mode);
    /// Raises `OnHighScoreUpdate`.
    void SetHighScore(GameMode mode, int score);

    SavedBoard& Board() { return *this; }

    /// Nothing when the record is cut off or damaged.
    static std::optional<PlayerSaveData> LoadFromBinary(BinaryReader& reader, int version);
    static PlayerSaveData FromMirrors();
    void SaveToBinary(BinaryWriter& writer) const;

private:
    int coin_ = 200;
    GameMode lastPlayedLevel_ = GameMode::Classic;
    int highScore_ = 0;
    int gumHighScore_ = 0;
};

}  // namespace zorvane
