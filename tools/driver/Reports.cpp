/*
 * Turns the running match and a list of outbox items into JSON. The match is read through
 * `Global::Instance`, the buttons and texts through the harness passed in, so that harness must be
 * the one whose game is running. Small helpers build the arrays of pieces, hints and screens, and
 * keys come out in the order written because `ordered_json` keeps it.
 */
#include "driver/Reports.h"

#include <nlohmann/json.hpp>

#include "board/BoardManager.h"
#include "driver/Harness.h"
#include "screens/stack/UIManager.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/hints/Hint.h"

namespace zorvane {
namespace {

using Json = nlohmann::ordered_json;

Json pieces(const BoardManager& board) {
    Json list = Json::array();
    for (const PiecePtr& piece : board.Pieces()) {
        Json cells = Json::array();
        // Two numbers in braces make an array, so a block at x 3, y 0 is written as [3, 0].
        for (int i = 0; i < piece->BlockCount(); ++i)
            cells.push_back({piece->CellOf(i).x, piece->CellOf(i).y});
        list.push_back({{"mask", ValueOf(piece->Mask())},
                        {"color", ValueOf(piece->CellColor())},
                        {"hanging", piece->IsHanging()},
                        {"cells", cells}});
    }
    return list;
}

Json hints(const SinglePlayStatistics& stats) {
    Json codes = Json::array();
    // `GuideListLen` is itself the last slot read, hence `<=`. Without `GuideAvailable` the loop
    // never starts and the answer is an empty array.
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
        {"pieces", pieces(*global.BoardMgr)},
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
            // Wrapping the held value in its own type keeps a number a number in the JSON, where a
            // common text form would lose that.
            params[key] = std::visit([](const auto& held) { return Json(held); }, value);
        }
        list.push_back({{"kind", NameOf(item.Kind)}, {"name", item.Name}, {"params", params}});
    }
    return {{"items", list}};
}

}  // namespace zorvane
