#pragma once

#include <string>
#include <string_view>

namespace zorvane {

/// Small values that outlast the process. A key that is absent, or holds another type, gives the fallback.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    /// Stores what has changed. The engine calls it at the end of every frame.
    virtual void Flush() = 0;
};

}  // namespace zorvane
