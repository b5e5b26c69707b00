#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver/Harness.h"
#include "engine/base/Random.h"
#include "soak/Footprint.h"

namespace zorvane {

/// Plays the whole game for a long time as a careless player would: moves in both modes, pushes and flips,
/// mixed with stray touches, buttons, the back key, pauses, clock jumps, and quitting at any frame. Between
/// turns it checks that the board, the save file and the way on are sound. The same seed plays the same run.
class Soak {
public:
    struct Options {
        std::uint64_t Seed = 1;
        int Turns = 1000;
        /// Kept; a fresh one is made and removed when empty.
        std::string DataDir;
        /// The folder is full or read-only: the game must play on, and leave the files as they were.
        bool Unwritable = false;
        /// Tells every turn and every line of the game's log on standard error.
        bool Trace = false;
    };

    struct Failure {
        std::uint64_t Seed;
        int Turn;
        std::string What;
    };

    struct Tally {
        int Turns = 0;
        int Moves = 0;
        int MatchTurns = 0;
        int Matches = 0;
        int Restarts = 0;
        int QuitsDuringTurns = 0;
        long long Frames = 0;
        /// Each distinct error that the game logged, with how often.
        std::map<std::string, int> Errors;
    };

    explicit Soak(const Options& options);
    ~Soak();
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    /// Plays the turns, and stops at the first failure.
    std::optional<Failure> Run();
    const Tally& Counts() const { return tally_; }

    /// The game as it runs now; for those who drive it between turns.
    Harness& Game() { return *game_; }
    void Start();
    /// Plays one turn, of whatever kind chance picks.
    void PlayTurn();
    /// What is wrong now, if anything; it gives the game a moment to let a popup appear.
    std::optional<std::string> Check();

private:
    enum class Kind { Move, Swipe, Touch, Button, Back, Pause, Clock, Quit, NewLevel };

    void step(int frames);
    /// Runs frames until no turn is running and its spawn is done. False when two minutes were not enough.
    bool settle();
    void move();
    void swipe();
    void touch();
    void button();
    void pause();
    void quit();
    void newLevel();
    void finishTurn();
    Float2 anywhere();

    Options options_;
    Random chance_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<Harness> game_;
    std::unique_ptr<struct LogTally> log_;
    LeakWatch leaks_;
    Tally tally_;
    int lastMatchTurn_ = 0;
    int turnsWithoutProgress_ = 0;
    /// Found while playing the turn, told by the check that follows it.
    std::optional<std::string> deferredFault_;
    /// The board at the last check, with the number of its turn: the save file must hold it until the next
    /// turn is over.
    std::optional<std::pair<int, std::vector<std::string>>> restingBoard_;
};

}  // namespace zorvane
