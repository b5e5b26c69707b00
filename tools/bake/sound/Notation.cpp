/*
 * Turns text into timed notes, with the line's length so far as the clock. A chord starts all its
 * notes at that length and then adds its own. A phrase is read into the same line by recursion, so
 * it carries on where the words before it stopped.
 */
#include "bake/sound/Notation.h"

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace zorvane {

namespace {

int pitchOf(const std::string& name) {
    // A letter's index is its semitone above C, with spaces for the black keys. A4 gives 12 * 5 +
    // 9 = 69, and F#4 gives 60 + 5 + 1 = 66.
    constexpr std::string_view octave = "C D EF G A B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    const auto semitone = name.size() == 2 || sharp ? octave.find(name[0]) : octave.npos;
    if (semitone == octave.npos || !std::isdigit(static_cast<unsigned char>(name.back()))) {
        throw std::runtime_error("\"" + name + "\" is not a note");
    }
    return 12 * (name.back() - '0' + 1) + static_cast<int>(semitone) + sharp;
}

void appendChord(Line& line, const std::string& word) {
    const auto colon = word.find(':');
    const float length = colon == word.npos ? 1 : std::stof(word.substr(colon + 1));
    std::istringstream names(word.substr(0, colon));
    for (std::string name; std::getline(names, name, '+');) {
        if (name != "-") line.Notes.push_back({pitchOf(name), line.Length, length});
    }
    // Rests come here too: they add no note but still move the clock.
    line.Length += length;
}

void appendWords(Line& line, const std::string& text, const Phrases& phrases) {
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word.starts_with('$')) {
            // Without the phrase itself, so that one that quotes itself is an error and not an endless tune.
            Phrases others = phrases;
            const auto phrase = others.extract(word.substr(1));
            if (!phrase) throw std::runtime_error("there is no phrase " + word);
            appendWords(line, phrase.mapped(), others);
        } else if (word != "|") {
            appendChord(line, word);
        }
    }
}

}  // namespace

Line ReadLine(const std::string& text, const Phrases& phrases) {
    Line line;
    appendWords(line, text, phrases);
    return line;
}

}  // namespace zorvane
