#pragma once

#include <optional>
#include <string_view>

namespace zorvane {

template <class E>
struct EnumName {
    E Value;
    std::string_view Name;
};

/// Specialise as an array of `EnumName<E>` for enumerations that appear in logs or in data files.
template <class E>
extern const EnumName<E> EnumNames[];

/// "?" for a value that has no name.
template <class E>
constexpr std::string_view NameOf(E value) {
    for (const auto& entry : EnumNames<E>) {
        if (entry.Value == value) return entry.Name;
    }
    return "?";
}

template <class E>
constexpr std::optional<E> EnumNamed(std::string_view name) {
    for (const auto& entry : EnumNames<E>) {
        if (entry.Name == name) return entry.Value;
    }
    return std::nullopt;
}

}  // namespace zorvane
