#include "engine/text/Font.h"

#include <fmt/core.h>
#include <freetype/freetype.h>

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/text/DistanceField.h"
#include "platform/Files.h"

namespace zorvane {
namespace {

constexpr int EmPixels = 64;
constexpr int ReachPixels = static_cast<int>(Glyph::Reach * EmPixels);
constexpr int LoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

FT_Library startFreeType() {
    FT_Library freetype = nullptr;
    if (FT_Init_FreeType(&freetype) != 0) throw AssetError("FreeType could not start");
    return freetype;
}

}  // namespace

Font::Entry& Font::find(char32_t code) {
    const auto [found, isNew] = entries_.try_emplace(code);
    Entry& entry = found->second;
    if (!isNew) return entry;

    entry.face = library_.face(path_);
    entry.index = FT_Get_Char_Index(entry.face, code);
    for (auto path = library_.fallbacks_.begin(); entry.index == 0 && path != library_.fallbacks_.end();
         ++path) {
        entry.face = library_.face(*path);
        entry.index = FT_Get_Char_Index(entry.face, code);
    }
    if (FT_Load_Glyph(entry.face, entry.index, LoadFlags) == 0) {
        entry.glyph.Advance = static_cast<float>(entry.face->glyph->advance.x) / 64 / EmPixels;
    }
    return entry;
}

const Glyph& Font::Rasterised(char32_t code) {
    Entry& entry = find(code);
    if (entry.sheetGeneration == library_.generation_) return entry.glyph;

    FT_GlyphSlot slot = entry.face->glyph;
    if (FT_Load_Glyph(entry.face, entry.index, LoadFlags | FT_LOAD_RENDER) == 0 && slot->bitmap.width > 0) {
        const Int2 inked(slot->bitmap.width, slot->bitmap.rows);
        const std::span coverage(slot->bitmap.buffer, slot->bitmap.width * slot->bitmap.rows);
        const Int2 size = inked + 2 * ReachPixels;
        const Int2 corner = Int2(slot->bitmap_left, slot->bitmap_top - inked.y) - ReachPixels;
        std::tie(entry.glyph.Sheet, entry.glyph.Uv) =
            library_.store(size, DistanceField(coverage, inked, ReachPixels));
        entry.glyph.Bounds = {Float2(corner) / float{EmPixels}, Float2(corner + size) / float{EmPixels}};
    }
    entry.sheetGeneration = library_.generation_;
    return entry.glyph;
}

Texture& Font::AnySheet() const {
    return library_.page(0);
}

FontLibrary::FontLibrary(const Files& files, Renderer* renderer)
    : files_(files),
      renderer_(renderer),
      freetype_(startFreeType(), FT_Done_FreeType),
      fallbacks_{files.AssetPath("fonts/fallback.font"), files.AssetPath("fonts/fallback-cjk.font")} {}

Font& FontLibrary::Get(std::string_view name) {
    if (const auto found = fonts_.find(name); found != fonts_.end()) return found->second;
    const std::string path = files_.AssetPath(fmt::format("fonts/{}.font", name));
    return fonts_.try_emplace(std::string(name), *this, path).first->second;
}

FT_FaceRec_* FontLibrary::face(const std::string& path) {
    FT_Face& face = faces_[path];
    if (!face) {
        if (FT_New_Face(freetype_.get(), path.c_str(), 0, &face) != 0)
            throw AssetError(path + " is not a font");
        FT_Set_Pixel_Sizes(face, 0, EmPixels);
    }
    return face;
}

std::pair<Texture*, Rect> FontLibrary::store(Int2 size, std::span<const char> field) {
    if (cursor_.x + size.x > PageSize.x) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (cursor_.y + size.y > PageSize.y) {
        cursor_ = {0, 0};
        shelfHeight_ = 0;
        if (++page_ == MostPages) {
            // Only a great deal of typing fills them all. Start over; glyphs come back as they are drawn.
            page_ = 0;
            ++generation_;
        }
    }
    Texture& sheet = page(page_);
    const Int2 corner = cursor_;
    renderer_->UpdateTexture(sheet.Id(), corner, size, field);
    cursor_.x += size.x;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    const Float2 pageSize(PageSize);
    return {&sheet,
            {Float2(corner.x, corner.y + size.y) / pageSize, Float2(corner.x + size.x, corner.y) / pageSize}};
}

Texture& FontLibrary::page(std::size_t number) {
    while (pages_.size() <= number)
        pages_.push_back(std::make_unique<Texture>(renderer_, TextureKind::Alpha, PageSize));
    return *pages_[number];
}

}  // namespace zorvane
