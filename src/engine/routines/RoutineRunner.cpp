/*
 * Resumes coroutines on behalf of scene objects. Start runs a routine to its first wait at once,
 * Update resumes it when a wait is over, and DropStopped frees those that ended or lost their
 * host. The runner owns the tasks while handles hold weak references, so a handle may outlive its
 * routine.
 */
#include "engine/routines/RoutineRunner.h"

#include "engine/scene/FrameTime.h"
#include "engine/scene/SceneObject.h"

namespace zorvane {

struct RoutineHandle::Task {
    Routine routine;
    Routine::Thread thread;
    Handle<SceneObject> host;
    unsigned hostEpoch = 0;
    std::int64_t sleptInFrame = 0;
    double wakeAt = 0;
    bool stopped = false;

    // An object switched off and on again is active, but its epoch has moved by two, so its old
    // routines stay dead.
    bool IsAlive() const {
        return !stopped && host && host->IsActiveInTree() && host->RoutineEpoch() == hostEpoch;
    }
};

void RoutineHandle::Stop() {
    if (const auto task = task_.lock()) task->stopped = true;
}

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && task->IsAlive();
}

RoutineHandle RoutineRunner::Start(SceneObject& host, Routine routine) {
    if (!routine.frame_) return {};
    const auto task = std::make_shared<Task>();
    routine.frame_.promise().thread = &task->thread;
    task->thread.Innermost = routine.frame_;
    task->routine = std::move(routine);
    task->host = host;
    task->hostEpoch = host.RoutineEpoch();
    // Listed before it runs, so that a routine it starts in turn comes later in the order.
    tasks_.push_back(task);
    resume(*task);

    RoutineHandle handle;
    handle.task_ = task;
    return handle;
}

void RoutineRunner::Update() {
    // The count is taken first: routines started during the pass have already run in this frame.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        const bool due =
            task.sleptInFrame < time_.Frame && now(task.thread.Awaited) + FrameTime::Tolerance >= task.wakeAt;
        if (due && task.IsAlive()) resume(task);
    }
    DropStopped();
}

void RoutineRunner::DropStopped() {
    std::erase_if(tasks_, [](const auto& task) { return !task->IsAlive(); });
}

double RoutineRunner::now(const Wait& wait) const {
    return wait.Unscaled ? time_.UnscaledElapsed : time_.Elapsed;
}

void RoutineRunner::resume(Task& task) const {
    task.thread.Innermost.resume();
    // The outermost frame alone tells the end; |= keeps a Stop that the routine called on itself.
    task.stopped |= task.routine.frame_.done();
    task.sleptInFrame = time_.Frame;
    task.wakeAt = now(task.thread.Awaited) + task.thread.Awaited.Length;
}

}  // namespace zorvane
