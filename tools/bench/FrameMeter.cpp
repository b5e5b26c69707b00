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
    allocations_ += AllocationCount() - allocationsBefore;
    if (renderer_) drawCalls_ = std::max(drawCalls_, renderer_->LastFrame().DrawCalls);
    microseconds_.push_back(time.count());
}

FrameMeter::~FrameMeter() {
    const std::size_t frames = microseconds_.size();
    if (frames == 0) return;
    std::ranges::sort(microseconds_);
    state_.counters["p50_us"] = microseconds_[frames / 2];
    state_.counters["p99_us"] = microseconds_[frames * 99 / 100];
    state_.counters["allocations"] = static_cast<double>(allocations_) / static_cast<double>(frames);
    state_.counters["max_us"] = microseconds_.back();
    if (renderer_) state_.counters["draw_calls"] = drawCalls_;
}

}  // namespace zorvane
