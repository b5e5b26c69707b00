/*
 * Wraps the host's leaderboard provider with logging and sign-in checks. Sign-in and score results
 * arrive through callbacks, so a call can return before its outcome is known. The global host and
 * service settings must exist before use.
 */
#include "services/leaderboard/LeaderboardHelper.h"

#include "engine/base/Log.h"
#include "platform/Leaderboards.h"
#include "platform/Platform.h"
#include "services/core/ServiceDef.h"
#include "shell/Global.h"

namespace zorvane::Util::LeaderboardHelper {
namespace {

void log(std::string_view text) {
    Log::Info("[Android][Leaderboard]{}", text);
}

Leaderboards& provider() {
    return Global::Instance->Host->leaderboards;
}

std::string_view board() {
    return Global::Instance->ServiceDef->LeaderboardID;
}

}  // namespace

void Authenticate() {
    log("Authenticate");
    provider().Activate();
    provider().SignIn([](bool succeeded) { log(succeeded ? "Login succeeded" : "Login failed"); });
}

void SendScore(int score, std::string_view /*leaderboardID*/) {
    log("SendScore");
    // A score sent while signed out is dropped, not queued for a later sign-in.
    if (!provider().IsSignedIn()) return;
    provider().ReportScore(board(), score, [](bool succeeded) {
        log(succeeded ? "Send score result:True" : "Send score result:False");
    });
}

void ShowLeaderboard() {
    log("ShowLeaderboard");
    // Signed in, the screen opens at once; otherwise it opens from the callback below, and only if
    // the sign-in succeeds.
    if (provider().IsSignedIn()) return provider().ShowScreen(board());
    provider().SignIn(
        [](bool succeeded) { succeeded ? provider().ShowScreen(board()) : log("Login failed"); });
}

}  // namespace zorvane::Util::LeaderboardHelper
