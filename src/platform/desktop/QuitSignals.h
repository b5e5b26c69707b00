#pragma once

#include <vector>

namespace zorvane {

/// While it lives, the signals that would end the process on the spot only ask it to quit, and those that
/// report a failed write are left to the write's own error.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    static bool Received();

private:
    struct Handling {
        int Signal;
        void (*Handler)(int);
    };

    std::vector<Handling> previous_;
};

}  // namespace zorvane
