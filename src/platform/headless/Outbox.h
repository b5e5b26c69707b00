#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/EnumNames.h"
#include "platform/Parameters.h"

namespace zorvane {

enum class OutboxKind { Sound, Haptic, Analytics, Attribution, Ad, Notification, Leaderboard, Link, Http };

template <>
inline constexpr EnumName<OutboxKind> EnumNames<OutboxKind>[] = {
    {OutboxKind::Sound, "sound"},
    {OutboxKind::Haptic, "haptic"},
    {OutboxKind::Analytics, "analytics"},
    {OutboxKind::Attribution, "attribution"},
    {OutboxKind::Ad, "ad"},
    {OutboxKind::Notification, "notification"},
    {OutboxKind::Leaderboard, "leaderboard"},
    {OutboxKind::Link, "link"},
    {OutboxKind::Http, "http"},
};

struct OutboxItem {
    using Value = ParameterValue;
    using Param = std::pair<std::string, Value>;

    OutboxKind Kind = OutboxKind::Sound;
    std::string Name;
    std::vector<Param> Params;

    bool operator==(const OutboxItem&) const = default;
};

/// Everything that the game has sent to the world outside, in order, kept until somebody takes it.
class Outbox {
public:
    void Add(OutboxKind kind, std::string_view name, std::vector<OutboxItem::Param> params = {}) {
        items_.push_back({kind, std::string(name), std::move(params)});
    }

    /// What was added since the last call.
    std::vector<OutboxItem> Take() { return std::exchange(items_, {}); }

private:
    std::vector<OutboxItem> items_;
};

}  // namespace zorvane
