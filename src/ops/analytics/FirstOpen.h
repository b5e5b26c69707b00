#pragma once

#include <chrono>

namespace zorvane {

class Clock;
class Preferences;

/// When the app was first opened. The first call ever stores the present moment, and one that finds the date
/// text of an older version converts it.
std::chrono::sys_seconds LoadFirstOpenDate(Preferences& prefs, const Clock& clock);

}  // namespace zorvane
