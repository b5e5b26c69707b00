#pragma once

#include <chrono>
#include <string>

#include "engine/routines/Routine.h"

namespace zorvane {

class IMainAppService;

/// The facts about the player that go straight to the primary analytics service once it is ready, most of
/// them only when they have changed.
namespace UserProperties {

/// `retainedDays` is read at the end.
Routine ReportRequired(IMainAppService& service, std::chrono::sys_seconds firstOpenDate,
                       const int& retainedDays);
Routine ReportMediaSource(IMainAppService& service, std::string label);

}  // namespace UserProperties
}  // namespace zorvane
