/*
 * Looks up sprites by name and enters them in the locator: two themes, the block textures and the
 * gum pairs. Tables tie each texture id or theme field to a name, so that a loop can do the
 * lookups. The themes hold plain pointers, so the sprites must stay alive in the assets for as
 * long as a theme is in use.
 */
#include "app/assembly/Assembly.h"
#include "engine/assets/Assets.h"
#include "shell/Global.h"
#include "view/themes/ThemeData.h"

namespace zorvane {
namespace {

using enum LayerTextureId;

// The names are looked up in the blocks/ folder and can differ from the ids: Cover is
// "blocks/SprCover" and Background_Basic is "blocks/BlockBG". An id without a row here gets no
// sprite from LoadThemes.
constexpr std::pair<LayerTextureId, const char*> blockSprites[] = {
    {Background_Basic, "BlockBG"},  {Cover, "SprCover"},
    {Spr1011, "Spr1011"},           {Spr1110, "Spr1110"},
    {Spr1010, "Spr1010"},           {Spr1101, "Spr1101"},
    {Spr0101, "Spr0101"},           {Spr0111, "Spr0111"},
    {Spr0110, "Spr0110"},           {Spr0011, "Spr0011"},
    {Spr1001, "Spr1001"},           {Spr1100, "Spr1100"},
    {Spr1111, "Spr1111"},           {Spr1000, "Spr1000"},
    {Spr0010, "Spr0010"},           {LockSpr1101, "LockSpr1101"},
    {LockSpr0101, "LockSpr0101"},   {LockSpr0111, "LockSpr0111"},
    {ClearSpr1011, "ClearSpr1011"}, {ClearSpr1010, "ClearSpr1010"},
    {ClearSpr1110, "ClearSpr1110"}, {ShatterSpr1111, "ShatterSpr1111"},
    {SprGravity, "SprGravity"},     {SprDestroyColumn, "SprDestroyColumn"},
    {SprFreezer, "SprFreezer"},     {SprColorSplash, "SprColorSplash"},
    {SprFire, "SprFire"},           {SprTeleport, "SprTeleport"},
};

// Pointers to members let one loop in loadTheme fill all these fields. Each name is a stem that
// gets the theme's folder before it and a number after it: Spr1x1 becomes "theme1/Spr1x1_1" and
// "theme1/Spr1x1_2".
constexpr std::pair<SpritePair ThemeData::*, const char*> numberedPairs[] = {
    {&ThemeData::Spr1x1, "Spr1x1"},
    {&ThemeData::Spr1x2, "Spr1x2"},
    {&ThemeData::Spr2x1, "Spr2x1"},
    {&ThemeData::Spr3x1, "Spr3x1"},
    {&ThemeData::Spr2x2_1, "Spr2x2_1"},
    {&ThemeData::Spr2x2_2, "Spr2x2_2"},
    {&ThemeData::Spr2x2_3, "Spr2x2_3"},
    {&ThemeData::Spr2x2_4, "Spr2x2_4"},
    {&ThemeData::Shatter, "Shatter"},
    {&ThemeData::HL_Spr1x1, "HL_Spr1x1"},
    {&ThemeData::HL_Spr1x2, "HL_Spr1x2"},
    {&ThemeData::HL_Spr2x1, "HL_Spr2x1"},
    {&ThemeData::HL_Spr3x1, "HL_Spr3x1"},
    {&ThemeData::HL_L1, "HL_L1"},
    {&ThemeData::HL_L2, "HL_L2"},
    {&ThemeData::HL_L3, "HL_L3"},
    {&ThemeData::HL_L4, "HL_L4"},
    {&ThemeData::HL_DestroyRow, "HL_DestroyRow"},
    {&ThemeData::HL_DestroyRow_Single, "HL_DestroyRow_Single"},
    {&ThemeData::HL_Shatter, "HL_Shatter"},
    {&ThemeData::HL_Lock2x1, "HL_Lock2x1"},
    {&ThemeData::HL_Lock3x1, "HL_Lock3x1"},
};

// Blue always goes first and yellow second, so a reader of the pair can rely on the position.
SpritePair namedPair(const Assets& assets, const std::string& name) {
    return {&assets.GetSprite(name + "_Blue"), &assets.GetSprite(name + "_Yellow")};
}

// The folder is simply put before the name, so it must end with its slash. Fields outside the
// table are those whose sprites are named by colour or that hold a single sprite.
std::shared_ptr<ThemeData> loadTheme(const Assets& assets, const std::string& folder) {
    auto theme = std::make_shared<ThemeData>();
    for (const auto& [field, name] : numberedPairs) {
        (*theme).*field = {&assets.GetSprite(folder + name + "_1"), &assets.GetSprite(folder + name + "_2")};
    }
    theme->DestroyRow = namedPair(assets, folder + "DestroyRow");
    theme->DestroyRow_Single = namedPair(assets, folder + "DestroyRow_Single");
    theme->ShatterWhite = &assets.GetSprite(folder + "ShatterWhite");
    theme->HL_ShatterWhite = &assets.GetSprite(folder + "HL_ShatterWhite");
    theme->Lock2x1 = &assets.GetSprite(folder + "Lock2x1");
    theme->Lock3x1 = &assets.GetSprite(folder + "Lock3x1");
    return theme;
}

}  // namespace

void LoadThemes(const Assets& assets) {
    PrefabReference& prefabs = *Global::Instance->PrefabRef;
    prefabs.SampleTheme = loadTheme(assets, "theme1/");
    prefabs.Sample2Theme = loadTheme(assets, "theme2/");
    for (const auto& [id, name] : blockSprites)
        prefabs.BlockSprites[id] = &assets.GetSprite(std::string("blocks/") + name);

    prefabs.ChewingGumSpr = namedPair(assets, "gum/ChewingGumSpr");
    constexpr std::string_view gum = "Gum";
    // Only shapes whose name starts with "Gum" get an entry, and the rest of the name picks the
    // sprites: a shape called Gum2x2 leads to "gum/Vobbin2x2_Blue" and "gum/Vobbin2x2_Yellow". A
    // new shape with that prefix therefore needs both sprites.
    for (const auto& [shape, name] : EnumNames<PieceShape>) {
        if (name.starts_with(gum))
            prefabs.Vobbin[shape] = namedPair(assets, "gum/Vobbin" + std::string(name.substr(gum.size())));
    }
}

}  // namespace zorvane
