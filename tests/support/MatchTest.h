#pragma once

#include "board/BoardManager.h"
#include "driver/BoardPicture.h"
#include "shell/save/SaveGameManager.h"
#include "support/GameTest.h"

namespace zorvane {

/// A fixture for matches on boards that the test draws.
class MatchTest : public GameTest {
protected:
    std::map<char, PiecePtr> pieces;

    /// Starts the game if it is not running. No new pieces come unless `withSpawns`.
    void Arrange(const BoardPicture& picture, bool withSpawns = false) {
        if (!game) Start();
        Stats().IgnoreSpawnPiece = !withSpawns;
        pieces = SetBoard(picture);
        game->Step();
    }

    void BeginSlide(char letter, int columns) { game->Slide(pieces.at(letter)->CellOf(0), columns); }

    void Slide(char letter, int columns) {
        BeginSlide(letter, columns);
        ASSERT_TRUE(game->Settle());
    }

    void Drop() {
        Events().RequestDropPieces.Raise();
        ASSERT_TRUE(game->Settle());
    }

    /// Plays drops on a full-height tower until new pieces land on it.
    void Lose() {
        BoardPicture tower(16, "abababa.");
        for (std::size_t y = 0; y < tower.size(); y += 2) tower[y] = "bababab.";
        Arrange(tower, true);
        Drop();
        ASSERT_FALSE(Stats().IsPlaying);
    }

    static BoardManager& Board() { return *Locator().BoardMgr; }
    static PlayerSaveData& Saved() { return Locator().SaveGameMgr->SavedPack().SaveData; }
};

}  // namespace zorvane
