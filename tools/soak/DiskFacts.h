#pragma once

#include <optional>
#include <string>

namespace zorvane {

/// What the player has achieved, as the files in a data folder hold it, read without the game. A fact once
/// on disk must stay there, whatever becomes of the game: kills, a full disk, a folder it cannot write.
struct DiskFacts {
    int HighScore = 0;
    int GumHighScore = 0;
    int Sessions = 0;
    int Lessons = 0;
    bool HasAccepted = false;

    /// What is damaged in the folder, if anything.
    static std::optional<std::string> Damage(const std::string& dataDir);
    /// The facts, or none where a file is missing.
    static DiskFacts Read(const std::string& dataDir);

    /// What `later` has lost of these.
    std::optional<std::string> LostIn(const DiskFacts& later) const;
    /// The best of both: what the folder must hold from now on.
    DiskFacts KeptWith(const DiskFacts& later) const;
    std::string Line() const;
    static std::optional<DiskFacts> FromLine(const std::string& line);

    bool operator==(const DiskFacts&) const = default;
};

}  // namespace zorvane
