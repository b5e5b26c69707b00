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
    DataNode ReadData(std::string_view name) const;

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
