#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace zorvane {

class Files;
class FontLibrary;

/// A character's shape, as a field of distances from its edge that stays sharp at any size. Lengths are in
/// ems.
struct Glyph {
    /// How far the field reaches on either side of the edge, which is also the widest outline.
    static constexpr float Reach = 12.0f / 64;

    float Advance = 0;
    Rect Bounds;
    Rect Uv;
    Texture* Sheet = nullptr;  ///< The page of the library's sheet that holds it.
};

/// A typeface, with the library's fallbacks standing in for the characters that it lacks.
class Font {
public:
    Font(FontLibrary& library, std::string path) : library_(library), path_(std::move(path)) {}

    float Advance(char32_t code) { return find(code).glyph.Advance; }
    /// Puts the glyph on the sheet if it is not there yet.
    const Glyph& Rasterised(char32_t code);
    /// A page that anything may be drawn from whose field is solid throughout.
    Texture& AnySheet() const;

private:
    struct Entry {
        Glyph glyph;
        FT_FaceRec_* face = nullptr;
        unsigned index = 0;
        int sheetGeneration = -1;
    };

    Entry& find(char32_t code);

    FontLibrary& library_;
    std::string path_;
    std::unordered_map<char32_t, Entry> entries_;
};

/// Opens font files as they are needed, and keeps the sheet that all their glyphs are drawn from: pages that
/// are added as they fill, so that a few words take little memory.
class FontLibrary {
public:
    static constexpr int MostPages = 4;

    FontLibrary(const Files& files, Renderer* renderer);
    ~FontLibrary();

    Font& Get(std::string_view name);

    /// Starts to draw the fields of `characters`, the likeliest first, in the fonts of those names, on a
    /// thread of their own: the first frames then find most of their glyphs ready.
    void Prepare(std::span<const std::string_view> names, std::u32string characters);
    /// Waits until all that `Prepare` asked for is ready. A frame never needs to.
    void FinishPreparing();

private:
    friend class Font;
    struct Field;
    class Preparer;

    static constexpr Int2 PageSize{2048, 512};

    std::string pathOf(std::string_view name) const;
    std::optional<Field> takePrepared(const std::string& path, char32_t code);
    FT_FaceRec_* face(const std::string& path);
    /// Answers with the page and the place on it.
    std::pair<Texture*, Rect> store(Int2 size, std::span<const char> field);
    Texture& page(std::size_t number);

    const Files& files_;
    Renderer* renderer_;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> freetype_;
    std::map<std::string, FT_FaceRec_*> faces_;  ///< FreeType owns them.
    std::vector<std::string> fallbacks_;
    std::map<std::string, Font, std::less<>> fonts_;
    std::vector<std::unique_ptr<Texture>> pages_;
    std::size_t page_ = 0;  ///< Where the cursor is.
    Int2 cursor_{0, 0};
    int shelfHeight_ = 0;
    int generation_ = 0;
    std::unique_ptr<Preparer> preparer_;
};

}  // namespace zorvane
