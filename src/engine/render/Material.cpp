/*
 * Compiles a shader on first use and keeps its id for later calls.
 */
#include "engine/render/Material.h"

#include "platform/Renderer.h"

namespace zorvane {

ShaderId Shader::Id(Renderer& renderer) const {
    if (id_ == ShaderId::None) id_ = renderer.CreateShader(source_);
    return id_;
}

}  // namespace zorvane
