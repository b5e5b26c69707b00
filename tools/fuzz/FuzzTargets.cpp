/*
 * Holds the table that maps target names to functions, and the helpers the targets share. The
 * table is static, so a pointer from `Find` stays valid for the whole run.
 */
#include "FuzzTargets.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/base/Log.h"

namespace zorvane::Fuzz {

std::span<const Target> Targets() {
    static constexpr Target targets[] = {
        {"save-file", PlaySaveFile},          {"preferences", ReadPreferences}, {"config", ReadConfig},
        {"server-answers", TakeServerAnswer}, {"rich-text", ParseRichText},     {"email", CheckEmail},
    };
    return targets;
}

const Target* Find(std::string_view name) {
    const auto found = std::ranges::find(Targets(), name, &Target::Name);
    return found == Targets().end() ? nullptr : &*found;
}

void Quiet() {
    // Static, so the redirect outlives this call; a local one would end on return.
    static std::optional<Log::Redirect> nowhere;
    nowhere.emplace([](Log::Level, std::string_view) {});
}

void Require(bool holds, std::string_view promise) {
    if (holds) return;
    // A `string_view` need not end in a null, so the length is passed along.
    std::fprintf(stderr, "Broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    std::abort();
}

const std::string& FreshDataDir() {
    static const std::string path = [] {
        // `mkdtemp` overwrites the six X's in place, giving each process its own folder.
        std::string folder = std::filesystem::temp_directory_path() / "zorvane-fuzz-XXXXXX";
        Require(mkdtemp(folder.data()) != nullptr, "a data folder can be made");
        return folder;
    }();
    for (const auto& entry : std::filesystem::directory_iterator(path)) std::filesystem::remove_all(entry);
    return path;
}

}  // namespace zorvane::Fuzz
