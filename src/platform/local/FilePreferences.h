/*
 * Declares a preference store that works on an in-memory map and reaches the disk only through
 * Flush, apart from a final retry in the destructor. Typed access goes through two private
 * templates, which compare and replace values by their stored type.
 */
#pragma once

#include "platform/Preferences.h"
#include "platform/local/PreferencesText.h"

namespace zorvane {

class Files;

/// Preferences kept in memory and stored in one file of the data folder.
class FilePreferences final : public Preferences {
public:
    static constexpr std::string_view FileName = "preferences.txt";
    static constexpr std::string_view DamagedFileName = "preferences.damaged.txt";
    /// After a failed write, this many flushes pass before the next attempt.
    static constexpr int RetryDelay = 120;

    // `files` is kept by reference and must outlive this object, whose destructor may still write.
    explicit FilePreferences(Files& files);
    ~FilePreferences() override;
    FilePreferences(const FilePreferences&) = delete;
    FilePreferences& operator=(const FilePreferences&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override { return values_.contains(key); }
    void DeleteKey(std::string_view key) override;

    void Flush() override;

private:
    // Null when the key is absent or holds another type. The pointer goes into `values_`, so it
    // must not be kept across a change.
    template <class Stored>
    const Stored* find(std::string_view key) const;
    template <class Stored, class Given>
    void set(std::string_view key, Given value);
    void store();

    Files& files_;
    PreferenceValues values_;
    // True while `values_` holds something that the file does not.
    bool changed_ = false;
    // Outcome of the latest store; the destructor retries only when it is true.
    bool writeFailed_ = false;
    int flushesToSkip_ = 0;
};

}  // namespace zorvane
