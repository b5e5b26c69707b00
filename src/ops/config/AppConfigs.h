#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

/// The configuration lacks something or makes no sense. The message names the section and the key, but never
/// the value, which may be a secret.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One setting. A reading that does not fit its text throws `ConfigError`.
class ConfigValue {
public:
    ConfigValue(std::string name, std::string_view text) : name_(std::move(name)), text_(text) {}

    const std::string& StringValue() const { return text_; }
    bool BooleanValue() const;
    double DoubleValue() const;
    std::int64_t LongValue() const;
    int IntValue() const { return static_cast<int>(LongValue()); }
    /// What stands between its semicolons.
    std::vector<std::string> ListValue() const;

private:
    std::string name_;
    std::string text_;
};

/// The operations library's settings: sections of keys and values, read from INI text.
class AppConfigs {
public:
    /// A line that cannot be parsed is logged and leaves no section at all. A repeated section or key throws
    /// `ConfigError`.
    void Load(std::string_view text);
    void LoadFile(const std::string& path);

    /// Throws `ConfigError` when there is none.
    const ConfigValue& GetValue(std::string_view key, std::string_view section) const;
    /// Empty when there is none.
    std::string GetOptionalText(std::string_view key, std::string_view section) const;

private:
    using Section = std::map<std::string, ConfigValue, std::less<>>;

    void addSection(std::string_view name);
    void addValue(std::string_view section, std::string_view key, std::string_view text);
    const ConfigValue* find(std::string_view key, std::string_view section) const;

    std::map<std::string, Section, std::less<>> sections_;
};

}  // namespace zorvane
