/*
 * Reads the pieces and levels from JSON and enters them in the locator's prefab reference. The
 * catalog is made first, because the named pieces and each level come out of it and are kept as
 * plain pointers.
 */
#include "app/assembly/Assembly.h"
#include "board/supply/PieceCatalog.h"
#include "engine/assets/Assets.h"
#include "shell/Global.h"
#include "shell/tuning/PrefabReference.h"

namespace zorvane {

void LoadLevels(const Assets& assets) {
    PrefabReference& prefabs = *Global::Instance->PrefabRef;
    prefabs.Catalog = std::make_shared<PieceCatalog>(assets.ReadData("data/pieces.json"));
    PieceCatalog& catalog = *prefabs.Catalog;
    prefabs.Piece1x1Data = &catalog.Piece("P1x1");
    prefabs.Piece1x2Data = &catalog.Piece("P1x2");
    prefabs.Piece2x1Data = &catalog.Piece("P2x1");
    prefabs.Piece1x1Rocket = &catalog.Piece("SingleRocket");
    prefabs.Gum2x2Data = &catalog.Piece("Gum2x2");
    // Both start as the same collection, the catalog's complete one.
    prefabs.SavedCollection = prefabs.DefaultCollection = &catalog.Everything();

    // The name serves twice, in the catalog and as the file: "GumNormal" reads
    // data/levels/GumNormal.json.
    const auto level = [&](const std::string& name) {
        return &catalog.AddLevel(name, assets.ReadData("data/levels/" + name + ".json"));
    };
    prefabs.LevelClassicNewbie = level("ClassicNewbie");
    prefabs.LevelClassicShapeLearner = level("ClassicShapeLearner");
    prefabs.LevelClassicMoreBlocks = level("ClassicMoreBlocks");
    prefabs.LevelClassicNormal = level("ClassicNormal");
    prefabs.LevelMoveThroughNewbie = level("MoveThroughNewbie");
    prefabs.LevelMoveThroughNormal = level("MoveThroughNormal");
    prefabs.LevelGumNewbie = level("GumNewbie");
    prefabs.LevelGumNormal = level("GumNormal");
}

}  // namespace zorvane
