/*
 * Gathers log lines in memory while an instance exists and counts them by text or level. The
 * redirect appends and the readers copy under one mutex, so other threads may log meanwhile.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace zorvane {

/// Collects the log, in place of printing it, for as long as it lives.
class LogCapture {
public:
    struct Line {
        Log::Level Level;
        std::string Text;
    };

    std::vector<Line> Lines() const {
        const std::scoped_lock lock(mutex_);
        return lines_;
    }

    /// How many lines contain `text`.
    int Count(std::string_view text) const {
        const auto matches = [text](const Line& line) { return line.Text.find(text) != std::string::npos; };
        // `Lines` takes the lock and returns a copy, so this must not hold the mutex itself: one
        // thread cannot lock a std::mutex twice.
        return static_cast<int>(std::ranges::count_if(Lines(), matches));
    }

    int Count(Log::Level level) const {
        return static_cast<int>(std::ranges::count(Lines(), level, &Line::Level));
    }
    bool Has(std::string_view text) const { return Count(text) > 0; }

    void Clear() {
        const std::scoped_lock lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    // Declared last, so it is built after the mutex and the lines it writes to, and destroyed
    // before them.
    Log::Redirect redirect_{[this](Log::Level level, std::string_view text) {
        const std::scoped_lock lock(mutex_);
        lines_.push_back({level, std::string(text)});
    }};
};

}  // namespace zorvane
