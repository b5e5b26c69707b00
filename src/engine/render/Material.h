#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Math.h"

namespace zorvane {

class Renderer;
enum class ShaderId : std::uint32_t;

/// A fragment shader, compiled when it is first drawn with.
class Shader {
public:
    explicit Shader(std::string source)
        : source_(std::move(source)), readsTime_(source_.find("u_time") != std::string::npos) {}

    ShaderId Id(Renderer& renderer) const;
    /// What it draws changes with the clock, even where nothing else does.
    bool ReadsTime() const { return readsTime_; }

private:
    std::string source_;
    bool readsTime_;
    mutable ShaderId id_{};
};

/// How a sprite's pixels reach the picture. Materials without a shader of their own share draw calls, the
/// washed ones among themselves.
struct Material {
    const Shader* Program = nullptr;
    Float4 Parameters{0};
    /// Covers the sprite's own colours by its alpha, keeping the outline: a flash, frost, embers.
    Color Wash = Transparent;
    /// Adds light instead of covering what is behind.
    bool Additive = false;
    /// Replaces what is behind, for a picture with nothing behind it: in software, blending costs a read of
    /// every pixel.
    bool Opaque = false;

    bool operator==(const Material&) const = default;
};

inline constexpr Material AdditiveMaterial{.Additive = true};

}  // namespace zorvane
