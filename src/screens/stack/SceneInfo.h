#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "screens/stack/SceneType.h"

namespace zorvane {

struct Sprite;

/// One piece of the extra data that a screen is handed. Each screen has its own layout of them.
using InfoValue = std::variant<std::monostate, std::string, int, const Sprite*>;
using InfoList = std::vector<InfoValue>;

/// A text as it is, a number in decimal, and anything else as nothing.
std::string TextOf(const InfoValue& value);

/// A request for a screen. The callbacks run after the screen has closed itself.
struct SceneInfo {
    SceneType Type = SceneType::ACTION;
    InfoList AdditionInfo;
    std::function<void()> OnOkClick;
    std::function<void()> OnCancelClick;
};

struct StackChangeInfo {
    bool IsAdd = false;
    /// Whether the screen is, or was until it closed, on top.
    bool IsLast = false;
    SceneType Type = SceneType::ACTION;

    bool operator==(const StackChangeInfo&) const = default;
};

}  // namespace zorvane
