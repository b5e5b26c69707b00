#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace zorvane {

/// How other threads reach the game: they post work here, and the engine runs it as the next frame begins.
class MainQueue {
public:
    void Post(std::function<void()> work) {
        const std::scoped_lock lock(mutex_);
        posted_.push_back(std::move(work));
    }

    void Run() {
        {
            const std::scoped_lock lock(mutex_);
            running_.swap(posted_);
        }
        for (const auto& work : running_) work();
        running_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> running_;
};

}  // namespace zorvane
