#pragma once

#include <array>

namespace zorvane {

/// A short list that never allocates. Once full, it takes no more.
template <class T, int Capacity>
class ScratchList {
public:
    void Add(const T& item) {
        if (count_ < Capacity) items_[count_++] = item;
    }
    T TakeLast() { return items_[--count_]; }

    int Count() const { return count_; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + count_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + count_; }

private:
    std::array<T, Capacity> items_;
    int count_ = 0;
};

}  // namespace zorvane
