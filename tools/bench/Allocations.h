#pragma once

#include <cstdint>

namespace zorvane {

/// How often this thread has asked `new` for memory. Linking this replaces the program's allocation
/// functions.
std::int64_t AllocationCount();

}  // namespace zorvane
