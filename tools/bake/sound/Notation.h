#pragma once

#include <map>
#include <string>
#include <vector>

namespace zorvane {

/// Times are counted in steps, whose length the track sets.
struct Note {
    int Pitch;
    float Start;
    float Length;
};

struct Line {
    std::vector<Note> Notes;
    float Length = 0;
};

using Phrases = std::map<std::string, std::string>;

/// Reads words such as `C5` (one step), `F#4:3` (three steps), `C4+E4+G4:8` (a chord), `-:2` (a rest) and
/// `$verse` (a phrase). Bar lines, `|`, are for the eye. Throws on any other word.
Line ReadLine(const std::string& text, const Phrases& phrases);

}  // namespace zorvane
