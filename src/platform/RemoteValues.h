#pragma once

#include <functional>
#include <string_view>

#include "engine/base/EnumNames.h"
#include "platform/Parameters.h"

namespace zorvane {

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

template <>
inline constexpr EnumName<FetchStatus> EnumNames<FetchStatus>[] = {
    {FetchStatus::Success, "Success"},
    {FetchStatus::Failure, "Failure"},
    {FetchStatus::Pending, "Pending"},
};

template <>
inline constexpr EnumName<FetchFailureReason> EnumNames<FetchFailureReason>[] = {
    {FetchFailureReason::Invalid, "Invalid"},
    {FetchFailureReason::Throttled, "Throttled"},
    {FetchFailureReason::Error, "Error"},
};

struct FetchResult {
    FetchStatus Status = FetchStatus::Pending;
    FetchFailureReason Reason = FetchFailureReason::Invalid;
};

/// Settings that a server can change after the game has shipped. What is fetched is kept between runs, and
/// counts once it has been activated; until then, and where it makes no sense, the defaults do.
class RemoteValues {
public:
    virtual ~RemoteValues() = default;

    virtual void Configure(std::string address, const Parameters& defaults) = 0;
    /// Values younger than `cacheSeconds` are not asked for again. The answer may come from any thread.
    virtual void Fetch(int cacheSeconds, std::function<void(FetchResult)> done) = 0;
    virtual void ActivateFetched() = 0;

    virtual std::string GetString(std::string_view key) const = 0;
    virtual std::int64_t GetLong(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
};

}  // namespace zorvane
