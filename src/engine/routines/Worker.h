#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace zorvane {

class Scene;

/// A thread that runs one job at a time. The job has its data to itself from `Schedule` until `IsComplete`
/// says so or `Complete` returns.
class Worker {
public:
    explicit Worker(const Scene& scene);
    ~Worker();

    /// Waits for the job before, if it is still running.
    void Schedule(std::function<void()> job);
    /// Never in the frame that scheduled the job; under a simulated clock, always in the next one.
    bool IsComplete();
    void Complete();

private:
    void run();

    const Scene& scene_;
    std::int64_t scheduledInFrame_ = -1;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> job_;
    bool busy_ = false;
    bool closing_ = false;
    std::thread thread_;
};

}  // namespace zorvane
