/*
 * Does bit arithmetic on the underlying integers of enumerations that opt in through `IsFlags`.
 */
#pragma once

#include <type_traits>

namespace zorvane {

/// Specialise as true to give an enumeration of bit flags the operators below.
template <class E>
inline constexpr bool IsFlags = false;

template <class E>
concept Flags = IsFlags<E>;

template <class E>
constexpr auto ValueOf(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <Flags E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(ValueOf(a) | ValueOf(b));
}

template <Flags E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

template <Flags E>
constexpr E Without(E set, E flags) {
    return static_cast<E>(ValueOf(set) & ~ValueOf(flags));
}

template <Flags E>
constexpr bool HasAny(E set, E flags) {
    return (ValueOf(set) & ValueOf(flags)) != 0;
}

// True for empty `flags`, where `HasAny` is false. With set 5 and flags 6 the common bits are 4,
// so `HasAny` holds and this does not.
template <Flags E>
constexpr bool HasAll(E set, E flags) {
    return (ValueOf(set) & ValueOf(flags)) == ValueOf(flags);
}

}  // namespace zorvane
