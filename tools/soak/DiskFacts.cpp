/*
 * Reads the save file and the preferences straight from a data folder and boils them down to a few
 * facts that may grow but not shrink. Damage tells whether the files can be parsed, while Read
 * passes over what it cannot parse. LostIn compares two readings and KeptWith merges them. Line
 * and FromLine carry the facts between processes as one line of text.
 */
#include "soak/DiskFacts.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/local/FilePreferences.h"
#include "platform/local/PreferencesText.h"
#include "screens/lessons/TutorialProgress.h"
#include "screens/popups/PrivacyPolicy.h"
#include "shell/save/BinaryStream.h"
#include "shell/save/PlayerSaveData.h"
#include "shell/save/SaveGameManager.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened counts as absent, which Damage lets pass.
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The reads follow the file's order: the version, the record, then one closing number. Failure is
// asked about after the last read, so a file that ends before that number is rejected too.
std::optional<PlayerSaveData> readSave(const std::string& bytes) {
    BinaryReader reader(bytes);
    const int version = reader.Int32();
    std::optional<PlayerSaveData> record = PlayerSaveData::LoadFromBinary(reader, version);
    reader.Int32();
    if (version < 1 || reader.Failed()) return std::nullopt;
    return record;
}

// A missing key and a value of another type both give 0.
int intOf(const PreferenceValues& values, std::string_view key) {
    const auto entry = values.find(key);
    const int* value = entry == values.end() ? nullptr : std::get_if<int>(&entry->second);
    return value ? *value : 0;
}

}  // namespace

std::optional<std::string> DiskFacts::Damage(const std::string& dataDir) {
    const fs::path folder(dataDir);
    const auto save = readFile(folder / SaveGameManager::FileName);
    if (save && !readSave(*save)) return fmt::format("{} is damaged", SaveGameManager::FileName);
    const auto prefs = readFile(folder / FilePreferences::FileName);
    if (prefs && !ParsePreferences(*prefs)) return fmt::format("{} is damaged", FilePreferences::FileName);
    // Checked even when the preferences parse, because the file left behind by setting the old one
    // aside is a sign of damage by itself.
    if (fs::exists(folder / FilePreferences::DamagedFileName))
        return fmt::format("the game has set aside {} as damaged", FilePreferences::FileName);
    return std::nullopt;
}

DiskFacts DiskFacts::Read(const std::string& dataDir) {
    const fs::path folder(dataDir);
    DiskFacts facts;
    if (const auto save = readFile(folder / SaveGameManager::FileName)) {
        if (const auto record = readSave(*save)) {
            facts.HighScore = record->HighScore();
            facts.GumHighScore = record->GumHighScore();
        }
    }
    if (const auto text = readFile(folder / FilePreferences::FileName)) {
        const PreferenceValues values = ParsePreferences(*text).value_or(PreferenceValues{});
        facts.Sessions = intOf(values, "sessionCount");
        facts.Lessons = intOf(values, TutorialProgress::KEY_COMPLETED_TUTORIAL);
        facts.HasAccepted = intOf(values, PrivacyPolicy::KEY_PRIVACY_POLICY) != 0;
    }
    return facts;
}

std::optional<std::string> DiskFacts::LostIn(const DiskFacts& later) const {
    const auto lost = [](std::string_view what, int was, int is) {
        return fmt::format("{} went from {} to {}", what, was, is);
    };
    if (later.HighScore < HighScore) return lost("the high score", HighScore, later.HighScore);
    if (later.GumHighScore < GumHighScore)
        return lost("the gum high score", GumHighScore, later.GumHighScore);
    if (later.Sessions < Sessions) return lost("the count of sessions", Sessions, later.Sessions);
    // Lessons are bits, so size says nothing: going from 3 to 4 is a loss, since 4 & 3 is 0, while
    // going from 3 to 7 keeps both bits.
    if ((later.Lessons & Lessons) != Lessons) return lost("the finished lessons", Lessons, later.Lessons);
    if (HasAccepted && !later.HasAccepted) return "the accepted notice was forgotten";
    return std::nullopt;
}

DiskFacts DiskFacts::KeptWith(const DiskFacts& later) const {
    // Numbers take the larger value but lessons are joined bit by bit, so 3 and 4 give 7.
    return {std::max(HighScore, later.HighScore), std::max(GumHighScore, later.GumHighScore),
            std::max(Sessions, later.Sessions), Lessons | later.Lessons, HasAccepted || later.HasAccepted};
}

std::string DiskFacts::Line() const {
    return fmt::format("{} {} {} {} {}", HighScore, GumHighScore, Sessions, Lessons, HasAccepted ? 1 : 0);
}

std::optional<DiskFacts> DiskFacts::FromLine(const std::string& line) {
    std::istringstream words(line);
    DiskFacts facts;
    int accepted = 0;
    // The order must match Line. Fewer than five numbers make the line invalid.
    if (!(words >> facts.HighScore >> facts.GumHighScore >> facts.Sessions >> facts.Lessons >> accepted))
        return std::nullopt;
    facts.HasAccepted = accepted != 0;
    return facts;
}

}  // namespace zorvane
