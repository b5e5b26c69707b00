#include "FuzzTargets.h"
#include "platform/local/DiskFiles.h"
#include "platform/local/FilePreferences.h"

namespace zorvane::Fuzz {
namespace {

/// Whatever a file says, writing it out again must give a file that says the same. The texts are compared,
/// not the values: a float may be written as nan, which equals nothing.
void checkRoundTrip(std::string_view bytes) {
    const auto values = ParsePreferences(bytes);
    if (!values) return;
    const std::string text = FormatPreferences(*values);
    const auto again = ParsePreferences(text);
    Require(again.has_value(), "written preferences can be read");
    Require(again->size() == values->size(), "written preferences keep every key");
    Require(FormatPreferences(*again) == text, "written preferences read back as they were");
}

}  // namespace

void ReadPreferences(std::string_view bytes) {
    checkRoundTrip(bytes);

    // The file as the game finds it at start: every reading works, and a change made then is kept.
    DiskFiles files(FreshDataDir(), DiskFiles::Durability::SurvivesKill);
    files.Write(FilePreferences::FileName, bytes);
    {
        FilePreferences preferences(files);
        for (const std::string_view key : {"KEY_PRIVACY_POLICY", "Key_SaveCoin", "PENDING_FEEDBACK", ""}) {
            preferences.GetInt(key, 7);
            preferences.GetFloat(key, 7);
            preferences.GetString(key, "seven");
        }
        preferences.SetInt("Key_SaveCoin", 12);
        preferences.Flush();
    }
    Require(FilePreferences(files).GetInt("Key_SaveCoin") == 12, "a change to a found file is kept");
}

}  // namespace zorvane::Fuzz
