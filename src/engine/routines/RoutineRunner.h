#pragma once

#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace zorvane {

class SceneObject;
struct FrameTime;

/// Wakes routines when their waits are over, in the order in which they were started.
class RoutineRunner {
public:
    explicit RoutineRunner(const FrameTime& time) : time_(time) { tasks_.reserve(64); }

    RoutineHandle Start(SceneObject& host, Routine routine);
    void Update();
    void DropStopped();
    void Clear() { tasks_.clear(); }
    int Count() const { return static_cast<int>(tasks_.size()); }

private:
    using Task = RoutineHandle::Task;

    double now(const Wait& wait) const;
    void resume(Task& task) const;

    const FrameTime& time_;
    std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace zorvane
