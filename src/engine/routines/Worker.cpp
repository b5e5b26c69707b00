/*
 * Hands one job at a time to a background thread. Schedule sets busy_ and wakes run, which clears
 * it when the job is done; both sides wait on changed_ under the same mutex.
 */
#include "engine/routines/Worker.h"

#include "engine/scene/Scene.h"
#include "platform/Clock.h"

namespace zorvane {

Worker::Worker(const Scene& scene) : scene_(scene), thread_([this] { run(); }) {}

// A job already scheduled still runs to its end, since run leaves only when busy_ is false.
Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Worker::Schedule(std::function<void()> job) {
    Complete();
    scheduledInFrame_ = scene_.Time.Frame;
    {
        const std::scoped_lock lock(mutex_);
        job_ = std::move(job);
        busy_ = true;
    }
    changed_.notify_all();
}

bool Worker::IsComplete() {
    if (scene_.Time.Frame == scheduledInFrame_) return false;
    // Waiting here makes the frame of completion independent of the job's real speed.
    if (scene_.GetPlatform().clock.IsSimulated()) Complete();
    const std::scoped_lock lock(mutex_);
    return !busy_;
}

void Worker::Complete() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
}

void Worker::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return busy_ || closing_; });
        if (!busy_) return;
        // Unlocked so that IsComplete can answer meanwhile; job_ stays untouched, as Schedule
        // first waits for busy_ to clear.
        lock.unlock();
        job_();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace zorvane
