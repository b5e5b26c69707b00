#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvane {

/// Reads little-endian integers. Once it has failed it gives zeros and stays failed, so a whole record can be
/// read before asking.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}

    std::int32_t Int32() { return static_cast<std::int32_t>(read(4)); }
    std::int64_t Int64() { return static_cast<std::int64_t>(read(8)); }

    std::size_t Remaining() const { return bytes_.size(); }
    bool Failed() const { return failed_; }
    void Fail() {
        failed_ = true;
        bytes_ = {};
    }

private:
    std::uint64_t read(std::size_t size) {
        if (bytes_.size() < size) Fail();
        if (failed_) return 0;
        std::uint64_t value = 0;
        for (std::size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes_[i]);
        bytes_.remove_prefix(size);
        return value;
    }

    std::string_view bytes_;
    bool failed_ = false;
};

/// Writes little-endian integers.
class BinaryWriter {
public:
    void Int32(std::int32_t value) { write(static_cast<std::uint32_t>(value), 4); }
    void Int64(std::int64_t value) { write(static_cast<std::uint64_t>(value), 8); }

    const std::string& Bytes() const { return bytes_; }

private:
    void write(std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<char>(value >> 8 * i));
    }

    std::string bytes_;
};

}  // namespace zorvane
