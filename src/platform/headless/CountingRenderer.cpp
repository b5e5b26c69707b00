/*
 * Keeps the last list drawn into each target and adds up calls and vertices until a draw to the
 * screen closes the frame.
 */
#include "platform/headless/CountingRenderer.h"

#include <utility>

#include "engine/base/Flags.h"

namespace zorvane {

TextureId CountingRenderer::CreateTexture(TextureKind, Int2 size, std::span<const char>, const BytesRead&) {
    ++liveTextures_;
    sizes_.push_back(size);
    // The id is an index into sizes_, where the screen has 0 and the first texture gets 1.
    // Destroying a texture leaves its size in place, so ids are not reused.
    return static_cast<TextureId>(sizes_.size() - 1);
}

void CountingRenderer::DestroyTexture(TextureId texture) {
    if (texture != TextureId::None) --liveTextures_;
    lists_.erase(texture);
}

void CountingRenderer::Draw(const DrawList& list, TextureId target) {
    lists_[target] = list;
    lastList_ = list;
    frame_.DrawCalls += static_cast<int>(list.Calls.size());
    frame_.Vertices += static_cast<int>(list.Vertices.size());
    if (target == TextureId::None) lastFrame_ = std::exchange(frame_, {});
}

bool CountingRenderer::DrawAgain(TextureId target) {
    const auto found = lists_.find(target);
    if (found == lists_.end()) return false;
    // Passes a copy, because Draw assigns to the very entry that was found.
    Draw(DrawList(found->second), target);
    return true;
}

Picture CountingRenderer::ReadPixels(TextureId target) {
    const Int2 size = sizes_.at(ValueOf(target));
    return {size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
}

}  // namespace zorvane
