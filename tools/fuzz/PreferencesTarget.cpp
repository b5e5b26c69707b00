#include "FuzzTargets.h"
#include "platform/local/PreferencesText.h"

namespace zorvane::Fuzz {

void ReadPreferences(std::string_view bytes) {
    const auto values = ParsePreferences(bytes);
    if (!values) return;
    // Whatever a file says, writing it out again must give a file that says the same.
    const std::string text = FormatPreferences(*values);
    const auto again = ParsePreferences(text);
    Require(again.has_value(), "written preferences can be read");
    Require(*again == *values, "written preferences read back as they were");
    Require(FormatPreferences(*again) == text, "preferences are written the same way twice");
}

}  // namespace zorvane::Fuzz
