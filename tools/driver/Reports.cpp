#include "driver/Reports.h"

#include <nlohmann/json.hpp>

#include "driver/Harness.h"
#include "screens/stack/UIManager.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/hints/Hint.h"

namespace zorvane {
namespace {

using Json = nlohmann::ordered_json;

Json hints(const SinglePlayStatistics& stats) {
    Json codes = Json::array();
    for (int slot = HintSlot::First; stats.GuideAvailable && slot <= stats.GuideListLen; ++slot) {
        codes.push_back(stats.GuideList[slot]);
    }
    return codes;
}

Json screens(const UIManager& stack) {
    Json names = Json::array();
    for (const SceneBase* screen : stack.ActiveScenes()) names.push_back(NameOf(screen->Type));
    return names;
}

}  // namespace

Json ReportState(const Harness& game) {
    const Global& global = *Global::Instance;
    const SinglePlayStatistics& stats = *global.PlayStats;
    return {
        {"score", stats.Score},
        {"turn", stats.TurnNumber},
        {"playing", stats.IsPlaying},
        {"mode", NameOf(stats.GameMode)},
        {"difficulty", NameOf(stats.GameDifficult)},
        {"pieces", Json::array()},
        {"hints", hints(stats)},
        {"screens", screens(*global.UIMgr)},
        {"buttons", game.Buttons()},
        {"texts", game.Texts()},
    };
}

Json ReportOutbox(const std::vector<OutboxItem>& items) {
    Json list = Json::array();
    for (const OutboxItem& item : items) {
        Json params = Json::object();
        for (const auto& [key, value] : item.Params) {
            params[key] = std::visit([](const auto& held) { return Json(held); }, value);
        }
        list.push_back({{"kind", NameOf(item.Kind)}, {"name", item.Name}, {"params", params}});
    }
    return {{"items", list}};
}

}  // namespace zorvane
