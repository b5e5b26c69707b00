#pragma once

#include <span>
#include <string>
#include <string_view>

/// The ways in for damaged input. Each takes any bytes at all, and must neither crash nor trip a sanitizer;
/// a broken promise of the game's own aborts with a line that says which.
namespace zorvane::Fuzz {

struct Target {
    std::string_view Name;
    void (*Run)(std::string_view bytes);
};

/// Every target, by the name that its fuzzer and its folder of samples go by.
std::span<const Target> Targets();
/// Nothing when there is no target of that name.
const Target* Find(std::string_view name);

/// Sends the log nowhere from now on: a fuzzer runs a target many thousand times.
void Quiet();
/// Stops the run, as a crash would, when the game breaks a promise that the sanitizers cannot see.
void Require(bool holds, std::string_view promise);
/// A data folder of the fuzzer's own, emptied at each call.
const std::string& FreshDataDir();

void PlaySaveFile(std::string_view bytes);
void ReadPreferences(std::string_view bytes);
void ReadConfig(std::string_view bytes);
void TakeServerAnswer(std::string_view bytes);
void ParseRichText(std::string_view bytes);
void CheckEmail(std::string_view bytes);

}  // namespace zorvane::Fuzz
