#include "platform/headless/CountingRenderer.h"

#include <utility>

#include "engine/base/Flags.h"

namespace zorvane {

TextureId CountingRenderer::CreateTexture(TextureKind, Int2 size, std::span<const char>, const BytesRead&) {
    ++liveTextures_;
    sizes_.push_back(size);
    return static_cast<TextureId>(sizes_.size() - 1);
}

void CountingRenderer::DestroyTexture(TextureId texture) {
    if (texture != TextureId::None) --liveTextures_;
}

void CountingRenderer::Draw(const DrawList& list, TextureId target) {
    lastList_ = list;
    frame_.DrawCalls += static_cast<int>(list.Calls.size());
    frame_.Vertices += static_cast<int>(list.Vertices.size());
    if (target == TextureId::None) lastFrame_ = std::exchange(frame_, {});
}

Picture CountingRenderer::ReadPixels(TextureId target) {
    const Int2 size = sizes_.at(ValueOf(target));
    return {size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
}

}  // namespace zorvane
