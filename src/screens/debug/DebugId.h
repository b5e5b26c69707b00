#pragma once

namespace zorvane {

/// The groups of developer's objects that the debug menu shows and hides together.
enum class DebugId { BlockRawData = 0 };

}  // namespace zorvane
