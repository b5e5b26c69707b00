/*
 * Gathers a time, an allocation total and a draw call peak from measured frames, and writes the
 * figures to the benchmark's counters only on destruction, so the benchmark state must outlive the
 * meter.
 */
#include "bench/FrameMeter.h"

#include <algorithm>
#include <chrono>

#include "bench/Allocations.h"
#include "platform/headless/CountingRenderer.h"

namespace zorvane {

void FrameMeter::Measure(const std::function<void()>& frame) {
    const std::int64_t allocationsBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    frame();
    const std::chrono::duration<double, std::micro> time = std::chrono::steady_clock::now() - start;
    // Read before push_back, so that the growth of the meter's own vector is not charged to the
    // frame.
    allocations_ += AllocationCount() - allocationsBefore;
    if (renderer_) drawCalls_ = std::max(drawCalls_, renderer_->LastFrame().DrawCalls);
    microseconds_.push_back(time.count());
}

double FrameMeter::MedianMicroseconds() const {
    if (microseconds_.empty()) return 0;
    std::vector<double> sorted = microseconds_;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    // Of four frames, the third shortest.
    std::ranges::nth_element(sorted, middle);
    return *middle;
}

FrameMeter::~FrameMeter() {
    const std::size_t frames = microseconds_.size();
    if (frames == 0) return;
    std::ranges::sort(microseconds_);
    const auto counter = [this](const char* name) -> benchmark::Counter& {
        return state_.counters[prefix_ + name];
    };
    counter("p50_us") = microseconds_[frames / 2];
    // With 200 frames this is index 198, the second longest; rounding down keeps the index below
    // the count.
    counter("p99_us") = microseconds_[frames * 99 / 100];
    if (!timedElsewhere_)
        counter("allocations") = static_cast<double>(allocations_) / static_cast<double>(frames);
    counter("max_us") = microseconds_.back();
    if (renderer_) counter("draw_calls") = drawCalls_;
}

}  // namespace zorvane
