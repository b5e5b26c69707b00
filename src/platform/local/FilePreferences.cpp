/*
 * Loads the preferences from one file on construction, answers reads from memory and writes the
 * whole set back when Flush finds a change. Setting a value to what it already was changes
 * nothing, so repeated sets cause no writes. After a failed write the change stays pending and is
 * tried again later.
 */
#include "platform/local/FilePreferences.h"

#include <bit>
#include <cstdint>

#include "engine/base/Log.h"
#include "platform/Files.h"

namespace zorvane {
namespace {

bool same(const auto& a, const auto& b) {
    return a == b;
}

// By their bits, or a NaN would count as a change every time it was set.
bool same(float a, float b) {
    // The bits also tell 0.0 from -0.0, which compare equal, so going from one to the other is
    // stored.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace

FilePreferences::FilePreferences(Files& files) : files_(files) {
    if (!files_.Exists(FileName)) return;

    if (auto values = ParsePreferences(files_.Read(FileName).value_or(""))) {
        values_ = std::move(*values);
        return;
    }
    Log::Warning("{} is damaged; the default preferences apply", files_.DataPath(FileName));
    // Moved away so that the next store does not overwrite the damaged text.
    if (files_.Rename(FileName, DamagedFileName)) Log::Info("It was set aside as {}", DamagedFileName);
}

FilePreferences::~FilePreferences() {
    // A last attempt that does not wait for the retry delay. Changes that no Flush has tried to
    // write are not stored here.
    if (writeFailed_) store();
}

template <class Stored>
const Stored* FilePreferences::find(std::string_view key) const {
    const auto entry = values_.find(key);
    // A value stored under another type counts as absent, so the getters return their fallback for
    // it.
    return entry == values_.end() ? nullptr : std::get_if<Stored>(&entry->second);
}

template <class Stored, class Given>
void FilePreferences::set(std::string_view key, Given value) {
    if (const Stored* old = find<Stored>(key); old && same(*old, value)) return;

    if (const auto entry = values_.find(key); entry != values_.end()) {
        // Also replaces a value of another type: SetInt on a key that holds a float turns it into
        // an int.
        entry->second = Stored(value);
    } else {
        values_.emplace(key, Stored(value));
    }
    changed_ = true;
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void FilePreferences::SetInt(std::string_view key, int value) {
    set<int>(key, value);
}

void FilePreferences::SetFloat(std::string_view key, float value) {
    set<float>(key, value);
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
    set<std::string>(key, value);
}

void FilePreferences::DeleteKey(std::string_view key) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return;
    values_.erase(entry);
    changed_ = true;
}

void FilePreferences::Flush() {
    // A failed write sets this to 120, so the next 120 flushes only count down and the 121st
    // writes again.
    if (flushesToSkip_ > 0) {
        --flushesToSkip_;
    } else if (changed_) {
        store();
    }
}

void FilePreferences::store() {
    writeFailed_ = !files_.Write(FileName, FormatPreferences(values_));
    // Still marked as changed after a failure, or the later flushes would have nothing to retry.
    changed_ = writeFailed_;
    flushesToSkip_ = writeFailed_ ? RetryDelay : 0;
}

}  // namespace zorvane
