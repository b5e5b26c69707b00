#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataNode.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace zorvane {

class Files;
class Font;
class FontLibrary;
class Renderer;
class Texture;

/// The baked sprites, shaders, fonts and data files, by name. What it hands out lives as long as the scene; a
/// name it does not know throws an `AssetError`.
class Assets {
public:
    Assets(const Files& files, Renderer* renderer);
    ~Assets();

    const Sprite& GetSprite(std::string_view name) const;
    const Shader& GetShader(std::string_view name);
    Font& GetFont(std::string_view name);
    FontLibrary& Fonts() { return *fonts_; }
    DataNode ReadData(std::string_view name) const;

    /// Atlas pages are first drawn from a draft of themselves (see `Texture`). This hands over the whole of
    /// one of them, and is false when none was left to complete.
    bool CompleteOnePage();

private:
    void loadAtlas();

    const Files& files_;
    Renderer* renderer_;
    std::vector<std::unique_ptr<Texture>> pages_;
    std::map<std::string, Sprite, std::less<>> sprites_;
    std::map<std::string, Shader, std::less<>> shaders_;
    std::unique_ptr<FontLibrary> fonts_;
};

}  // namespace zorvane
