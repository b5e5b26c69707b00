/*
 * Writes the names of the current level and its collection into two labels, at creation and again
 * on each level start, while a change of collection rewrites the second label alone.
 */
#include "screens/debug/ShowLevelDataTxt.h"

#include <fmt/format.h>

#include "board/LevelManager.h"
#include "board/supply/LevelData.h"
#include "engine/ui/Text.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"

namespace zorvane {

void ShowLevelDataTxt::OnCreate() {
    GameEvents& gameE = *Global::Instance->GameE;
    listen(gameE.OnLevelStart, [this] { show("Level "); });
    listen(gameE.OnChangeCollection, this, &ShowLevelDataTxt::onChangeCollection);
    show("Level : ");
}

void ShowLevelDataTxt::show(std::string_view levelPrefix) {
    LevelData* level = Global::Instance->LevelMgr->CurrentLevel();
    if (!level) return;
    levelTxt_.SetText(fmt::format("{}{}", levelPrefix, level->Name));
    // The first collection is shown until OnChangeCollection names another; a level without
    // collections leaves the label's old text.
    if (!level->Collections.empty()) onChangeCollection(level->Collections.front());
}

void ShowLevelDataTxt::onChangeCollection(PieceCollection& collection) {
    collectionTxt_.SetText("Collection : " + collection.Name);
}

}  // namespace zorvane
