#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

class Texture;
struct Sprite;

/// A sprite filed under a name.
struct TextureItem {
    TextureItem(std::string key, const Sprite* spr) : Key(std::move(key)), Spr(spr) {}

    std::string Key;
    const Sprite* Spr = nullptr;
};

/// Sprites and pictures looked up by name, with a stand-in for a name that it does not know.
class TextureLibrary {
public:
    /// Names are unique.
    std::vector<TextureItem> Items;
    const Sprite* DummySpr = nullptr;
    const Texture* DummyIcon = nullptr;

    const Sprite* GetSprite(std::string_view key);
    const Texture* GetIcon(std::string_view key) const;
    /// Replaces any picture that has that name already.
    void AddIcon(std::string key, const Texture* icon);

private:
    /// Filled from the items the first time a sprite is asked for.
    std::optional<std::map<std::string, const Sprite*, std::less<>>> textureDic_;
    std::map<std::string, const Texture*, std::less<>> icons_;
};

}  // namespace zorvane
