#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace zorvane {

class CountingRenderer;

/// Measures frames one by one, and when it goes reports them as the benchmark's counters: the median, the
/// 99th percentile and the longest of their times, their mean number of heap allocations, and, given a
/// renderer that counts, the most draw calls that one took. Counters of a meter with a name begin with it,
/// so that several can report on one benchmark.
class FrameMeter {
public:
    FrameMeter(benchmark::State& state, const CountingRenderer* renderer, std::string name = "")
        : state_(state), renderer_(renderer), prefix_(name.empty() ? name : name + "_") {}
    ~FrameMeter();

    /// `frame` must draw the screen.
    void Measure(const std::function<void()>& frame);
    /// A frame timed by someone else. A meter of such frames counts no allocations.
    void Add(double microseconds) {
        microseconds_.push_back(microseconds);
        timedElsewhere_ = true;
    }
    /// Of the frames measured so far.
    double MedianMicroseconds() const;

private:
    benchmark::State& state_;
    const CountingRenderer* renderer_;
    std::string prefix_;
    std::vector<double> microseconds_;
    std::int64_t allocations_ = 0;
    int drawCalls_ = 0;
    bool timedElsewhere_ = false;
};

}  // namespace zorvane
