/*
 * Passes three log calls through one writer, which checks `Enable` at each call and puts the
 * scene's elapsed time in front.
 */
#include "services/dormant/cloud/MDebug.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "shell/Game.h"

namespace zorvane::Cloud::MDebug {
namespace {

void write(std::string_view format, std::string_view message) {
    if (!Enable) return;
    const double time = Game::Instance ? Game::Instance->GetScene().Time.Elapsed : 0;
    // The message goes in as an argument, not as part of the format, so braces in it are harmless.
    Log::Info("{}{}", time, fmt::format(fmt::runtime(format), message));
}

}  // namespace

void Log(std::string_view message) {
    write("{}", message);
}

void LogYellow(std::string_view message) {
    write("<color=yellow>{}</color>", message);
}

void LogRed(std::string_view message) {
    write("<color=red>{}</color>", message);
}

}  // namespace zorvane::Cloud::MDebug
