#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace zorvane {

/// One fragment shader, linked with the vertex shader that all of them share. It lives as long as the
/// context that it was made in.
class GlShader {
public:
    /// Throws `GraphicsError`, with the compiler's remarks.
    explicit GlShader(std::string_view fragmentSource);

    void Use(Float4 parameters, float time) const;
    bool ReadsTime() const { return time_ >= 0; }
    /// May leave some of what it draws over as it was.
    bool Discards() const { return discards_; }

    /// Has every shader read its `Vertex` values from the bound buffer, starting with this one.
    static void ReadVerticesFrom(std::uint32_t firstVertex);

private:
    unsigned program_;
    int parameters_;
    int time_;
    bool discards_;
};

}  // namespace zorvane
