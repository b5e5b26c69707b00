#include "engine/text/Font.h"

#include <fmt/core.h>
#include <freetype/freetype.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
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

void setSize(FT_Face face) {
    FT_Set_Pixel_Sizes(face, 0, EmPixels);
}

}  // namespace

/// A glyph's field of distances, and where it stands from the pen, in pixels of the em.
struct FontLibrary::Field {
    Int2 Size;
    Int2 Corner;
    std::string Bytes;

    /// None for a glyph that leaves no ink, such as a space.
    static std::optional<Field> Draw(FT_Face face, unsigned index) {
        if (FT_Load_Glyph(face, index, LoadFlags | FT_LOAD_RENDER) != 0) return std::nullopt;
        const FT_GlyphSlot slot = face->glyph;
        if (slot->bitmap.width == 0) return std::nullopt;
        const Int2 inked(slot->bitmap.width, slot->bitmap.rows);
        const std::span coverage(slot->bitmap.buffer, slot->bitmap.width * slot->bitmap.rows);
        return Field{inked + 2 * ReachPixels,
                     Int2(slot->bitmap_left, slot->bitmap_top - inked.y) - ReachPixels,
                     DistanceField(coverage, inked, ReachPixels)};
    }
};

/// Draws the fields of characters before they are first shown, on a thread and with a FreeType of its own.
class FontLibrary::Preparer {
public:
    Preparer(std::vector<std::string> paths, std::u32string characters)
        : thread_([this, paths = std::move(paths), characters = std::move(characters)](
                      const std::stop_token& stop) { run(stop, paths, characters); }) {}

    std::optional<Field> Take(const std::string& path, char32_t code) {
        const std::scoped_lock lock(mutex_);
        const auto found = ready_.find({path, code});
        if (found == ready_.end()) return std::nullopt;
        Field field = std::move(found->second);
        ready_.erase(found);
        return field;
    }

    void Finish() {
        if (thread_.joinable()) thread_.join();
    }

private:
    void run(const std::stop_token& stop, const std::vector<std::string>& paths,
             std::u32string_view characters) {
        FT_Library freetype = nullptr;
        if (FT_Init_FreeType(&freetype) != 0) return;
        std::vector<FT_Face> faces(paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (FT_New_Face(freetype, paths[i].c_str(), 0, &faces[i]) == 0) setSize(faces[i]);
        }
        // A character at a time in every font, the likeliest first.
        for (const char32_t code : characters) {
            for (std::size_t i = 0; i < paths.size() && !stop.stop_requested(); ++i) {
                const unsigned index = faces[i] ? FT_Get_Char_Index(faces[i], code) : 0;
                if (index == 0) continue;
                if (std::optional<Field> field = Field::Draw(faces[i], index)) {
                    const std::scoped_lock lock(mutex_);
                    ready_.try_emplace({paths[i], code}, std::move(*field));
                }
            }
        }
        FT_Done_FreeType(freetype);  // With its faces.
    }

    std::mutex mutex_;
    std::map<std::pair<std::string, char32_t>, Field> ready_;
    std::jthread thread_;  ///< Last, so that it stops before the rest goes.
};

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

    // Only characters of the font's own face are prepared.
    std::optional<FontLibrary::Field> field = library_.takePrepared(path_, code);
    if (!field) field = FontLibrary::Field::Draw(entry.face, entry.index);
    if (field) {
        std::tie(entry.glyph.Sheet, entry.glyph.Uv) = library_.store(field->Size, field->Bytes);
        entry.glyph.Bounds = {Float2(field->Corner) / float{EmPixels},
                              Float2(field->Corner + field->Size) / float{EmPixels}};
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

FontLibrary::~FontLibrary() = default;

Font& FontLibrary::Get(std::string_view name) {
    if (const auto found = fonts_.find(name); found != fonts_.end()) return found->second;
    return fonts_.try_emplace(std::string(name), *this, pathOf(name)).first->second;
}

void FontLibrary::Prepare(std::span<const std::string_view> names, std::u32string characters) {
    std::vector<std::string> paths;
    for (const std::string_view name : names) paths.push_back(pathOf(name));
    preparer_ = std::make_unique<Preparer>(std::move(paths), std::move(characters));
}

void FontLibrary::FinishPreparing() {
    if (preparer_) preparer_->Finish();
}

std::string FontLibrary::pathOf(std::string_view name) const {
    return files_.AssetPath(fmt::format("fonts/{}.font", name));
}

std::optional<FontLibrary::Field> FontLibrary::takePrepared(const std::string& path, char32_t code) {
    return preparer_ ? preparer_->Take(path, code) : std::nullopt;
}

FT_FaceRec_* FontLibrary::face(const std::string& path) {
    FT_Face& face = faces_[path];
    if (!face) {
        if (FT_New_Face(freetype_.get(), path.c_str(), 0, &face) != 0)
            throw AssetError(path + " is not a font");
        setSize(face);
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
