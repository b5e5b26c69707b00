#pragma once

#include <map>
#include <optional>
#include <string>

namespace zorvane {

/// What the running game holds: subscriptions, pooled objects out of their pools, and scene objects. Two
/// moments that look alike to the player should hold about as much.
struct Footprint {
    int Subscriptions = 0;
    int Pooled = 0;
    int Objects = 0;

    static Footprint Now();
    /// The match as the player sees it: mode, screens, and the kinds and shapes on the board.
    static std::string Moment();
};

/// Remembers the footprint of each moment, and tells when one comes back heavier every time. Once is no
/// proof: pools grow, and a pooled object subscribes when it is first used.
class LeakWatch {
public:
    static constexpr int Proof = 4;

    /// What has grown on each of the last visits to this moment, or nothing.
    std::optional<std::string> Visit();
    void Forget() { seen_.clear(); }

private:
    struct Seen {
        Footprint Last;
        Footprint Growths;
    };

    std::map<std::string, Seen> seen_;
};

}  // namespace zorvane
