/*
 * Runs one child process after another on the same data folder and kills each after a random time.
 * The child plays and sends the facts it finds on disk through a pipe; the parent gathers them
 * into the best seen so far. After each death the parent reads the folder itself and stops if a
 * file is damaged or a gathered fact is gone.
 */
#include "soak/Kills.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <sstream>

#include "engine/base/Random.h"
#include "shell/Global.h"
#include "shell/save/SaveGameManager.h"
#include "soak/DiskFacts.h"
#include "soak/Soak.h"

namespace zorvane {
namespace {

void tell(int channel, const std::string& line) {
    const std::string text = line + "\n";
    // One short write, so that a kill never leaves half a line.
    if (write(channel, text.data(), text.size()) < 0) _exit(2);
}

/// The child's life: starts the game on what the folder holds, checks that it read all of it, and plays until
/// it is killed, telling the parent each new state of the files.
int playUntilKilled(std::uint64_t seed, const std::string& dataDir, int channel) {
    // Read before the game starts, so that the comparison below is with what the game was given.
    const DiskFacts onDisk = DiskFacts::Read(dataDir);
    Soak soak({.Seed = seed, .Turns = INT_MAX, .DataDir = dataDir});
    soak.Start();
    const PlayerSaveData& loaded = Global::Instance->SaveGameMgr->SavedPack().SaveData;
    if (loaded.HighScore() != onDisk.HighScore || loaded.GumHighScore() != onDisk.GumHighScore) {
        fmt::print("The game started with the high scores {} and {}, but the file holds {} and {}\n",
                   loaded.HighScore(), loaded.GumHighScore(), onDisk.HighScore, onDisk.GumHighScore);
        return 1;
    }
    for (DiskFacts told = onDisk;;) {
        soak.PlayTurn();
        if (auto fault = soak.Check()) {
            fmt::print("{}\n", *fault);
            return 1;
        }
        // The line is sent only after the facts were read back from disk, so whatever the parent
        // hears had already reached the files. Unchanged facts are not repeated.
        if (const DiskFacts now = DiskFacts::Read(dataDir); now != told) tell(channel, (told = now).Line());
    }
}

/// All that the child says until `deadline`, and after it dies.
std::string listen(int channel, pid_t child, std::chrono::steady_clock::time_point deadline) {
    std::string heard;
    char chunk[4096];
    for (bool open = true; open;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd wait{channel, POLLIN, 0};
        // A timeout or an interrupted wait goes round again, and the deadline check above ends the
        // loop.
        if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
        const auto count = read(channel, chunk, sizeof chunk);
        // A read of 0 means that the child has ended early and closed its end, so there is no
        // point in waiting longer.
        open = count > 0;
        if (open) heard.append(chunk, count);
    }
    // The child has not been waited for yet, so its process id is still its own even if it has
    // already exited.
    kill(child, SIGKILL);
    // Lines sent just before the kill are still in the pipe and count as promises too.
    for (ssize_t count; (count = read(channel, chunk, sizeof chunk)) > 0;) heard.append(chunk, count);
    return heard;
}

}  // namespace

std::optional<std::string> Kills::Run() const {
    Random chance(Seed);
    // Damage that was there beforehand must not be blamed on the first kill.
    if (auto damage = DiskFacts::Damage(DataDir)) return "before the first start, " + *damage;
    DiskFacts kept = DiskFacts::Read(DataDir);

    for (int life = 0; life < Count; ++life) {
        const std::uint64_t seed = Seed + life;
        int channel[2];
        if (pipe(channel) != 0) return "cannot make a pipe";
        // Text still buffered at the fork would be copied into the child and could come out twice.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) return "cannot start a child";
        if (child == 0) {
            close(channel[0]);
            _exit(playUntilKilled(seed, DataDir, channel[1]));
        }
        // While the parent held this end open, the pipe would never report its end, and the last
        // loop in listen would hang.
        close(channel[1]);
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(chance.Range(1, LongestLife));
        std::istringstream heard(listen(channel[0], child, deadline));
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);

        const std::string which = fmt::format("life {} (seed {})", life, seed);
        // A child that returns by itself, with 1 from its checks or 2 from a failed write, was not
        // ended by a signal.
        if (!WIFSIGNALED(status)) return which + " failed its checks, as it says above";
        for (std::string line; std::getline(heard, line);) {
            // Merged before the folder is read: if 100 was kept and the child told 250, a folder
            // holding 240 now counts as a loss.
            if (const auto told = DiskFacts::FromLine(line)) kept = kept.KeptWith(*told);
        }
        if (auto damage = DiskFacts::Damage(DataDir)) return fmt::format("after {}, {}", which, *damage);
        const DiskFacts now = DiskFacts::Read(DataDir);
        if (auto lost = kept.LostIn(now)) return fmt::format("after {}, {}", which, *lost);
        // The kill may fall between a save and its line, so the folder can be ahead of what was
        // told.
        kept = kept.KeptWith(now);
    }
    fmt::print("{} kills; the folder holds the high scores {} and {}, {} sessions\n", Count, kept.HighScore,
               kept.GumHighScore, kept.Sessions);
    return std::nullopt;
}

}  // namespace zorvane
