/*
 * Swaps in handlers for five signals and puts the previous ones back on destruction.
 */
#include "platform/desktop/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace zorvane {
namespace {

std::atomic<bool> received;

void askToQuit(int) {
    // The handler only sets a flag, as little else is allowed in one; the program has to poll
    // Received.
    received = true;
}

// Not SIG_IGN, which a browser started from the game would inherit.
void carryOn(int) {}

}  // namespace

QuitSignals::QuitSignals() {
    constexpr Handling handlings[] = {
        {SIGINT, askToQuit}, {SIGTERM, askToQuit}, {SIGHUP, askToQuit},
        {SIGPIPE, carryOn},  {SIGXFSZ, carryOn},
    };
    // Cleared before the handlers go in, so that a signal arriving right after is kept.
    received = false;
    for (const auto& [signal, handler] : handlings)
        previous_.push_back({signal, std::signal(signal, handler)});
}

QuitSignals::~QuitSignals() {
    for (const auto& [signal, handler] : previous_) std::signal(signal, handler);
}

bool QuitSignals::Received() {
    return received;
}

}  // namespace zorvane
