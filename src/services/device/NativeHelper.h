#pragma once

/// What the device layer tells the game of the build it runs.
namespace zorvane::Util::NativeHelper {

/// Only a store's test build says yes, and this game ships none.
constexpr bool IsTestFlightBuild() {
    return false;
}

}  // namespace zorvane::Util::NativeHelper
