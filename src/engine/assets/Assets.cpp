/*
 * Loads the atlas at construction and serves sprites, shaders, fonts and data files by name.
 * Sprites are worked out up front and point into the pages, while page pixels are read on demand
 * and shaders on first request. Sprites and shaders sit in maps, whose references stay valid as
 * more entries are added.
 */
#include "engine/assets/Assets.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "platform/Files.h"

namespace zorvane {

Assets::Assets(const Files& files, Renderer* renderer)
    : files_(files), renderer_(renderer), fonts_(std::make_unique<FontLibrary>(files, renderer)) {
    loadAtlas();
}

// Defined here because the header only declares the texture and font library types that the
// members must destroy.
Assets::~Assets() = default;

void Assets::loadAtlas() {
    const DataNode atlas = ReadData("atlas/atlas.json");
    for (const DataNode& page : atlas["pages"].Items()) {
        const std::string file = page["file"].Text();
        const Int2 size{page["width"].Int(), page["height"].Int()};
        // Pages are read when they are first drawn, but a missing one should stop the start, not a match.
        files_.AssetPath(file);
        pages_.push_back(std::make_unique<Texture>(
            renderer_, TextureKind::Picture, size,
            [this, file, size] {
                AssetBytes bytes = files_.ViewAsset(file);
                if (bytes.Bytes().size() != MipmapBytes(size)) throw AssetError(file + " is damaged");
                return bytes;
            },
            Texture::Start::Draft));
    }

    for (const DataNode& entry : atlas["sprites"].Items()) {
        // A negative index turns into a huge one here, so the single check below catches it too.
        const auto pageIndex = static_cast<std::size_t>(entry["page"].Int());
        if (pageIndex >= pages_.size()) entry["page"].Fail("is not a page of the atlas");
        Texture& page = *pages_[pageIndex];
        const std::vector<float> rect = entry["rect"].Floats(4);
        const std::vector<float> border = entry["border"].Floats(4);
        const float density = entry["pixelsPerUnit"].Float();
        // A rect of 64 by 32 pixels at a density of 32 is 2 by 1 units; a pivot of 0.5, 0.5 then
        // puts the bounds from -1, -0.5 to 1, 0.5.
        const Float2 size = Float2(rect[2], rect[3]) / density;
        const Float2 corner = -entry["pivot"].Point() * size;
        const Float2 pageSize(page.Size());
        sprites_[entry.Key()] = {
            .Page = &page,
            .Uv = {Float2(rect[0], rect[1] + rect[3]) / pageSize,
                   Float2(rect[0] + rect[2], rect[1]) / pageSize},
            .Bounds = {corner, corner + size},
            .BorderMin = Float2(border[0], border[1]) / density,
            .BorderMax = Float2(border[2], border[3]) / density,
        };
    }
}

// Stops at the first page that reports work done, so one call completes at most one page.
bool Assets::CompleteOnePage() {
    return std::ranges::any_of(pages_, [](const std::unique_ptr<Texture>& page) { return page->Complete(); });
}

const Sprite& Assets::GetSprite(std::string_view name) const {
    const auto found = sprites_.find(name);
    if (found == sprites_.end()) throw AssetError(fmt::format("The atlas has no sprite \"{}\"", name));
    return found->second;
}

const Shader& Assets::GetShader(std::string_view name) {
    if (const auto found = shaders_.find(name); found != shaders_.end()) return found->second;
    // The file is read before the entry is made, so a failed read leaves nothing in the cache.
    return shaders_.try_emplace(std::string(name), files_.ReadAsset(fmt::format("shaders/{}.frag", name)))
        .first->second;
}

Font& Assets::GetFont(std::string_view name) {
    return fonts_->Get(name);
}

// Parsed afresh on each call. The name is passed on so that errors can tell which file they are
// about.
DataNode Assets::ReadData(std::string_view name) const {
    return DataNode::Parse(std::string(name), files_.ReadAsset(name));
}

}  // namespace zorvane
