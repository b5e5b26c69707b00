/*
 * Fills its rows from a list of scores and then pushes itself onto the screen stack. The
 * platform's event starts this, through a listener set up once in OnInit.
 */
#include "screens/popups/PopupLeaderboard.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "platform/Leaderboards.h"
#include "platform/Platform.h"
#include "screens/stack/UIManager.h"

namespace zorvane {
namespace {

std::string dateText(DateTime time) {
    constexpr std::string_view months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Months count from 1, so month 3 reads index 2, "Mar".
    return fmt::format("{} {} {}", DayOfMonth(time), months[MonthOf(time) - 1], YearOf(time));
}

}  // namespace

void PopupLeaderboard::OnInit() {
    listen(Global::Instance->Host->leaderboards.OnShowScores, this, &PopupLeaderboard::showScores);
}

void PopupLeaderboard::showScores(std::span<const LeaderboardEntry> entries) {
    emptyNote_.SetActive(entries.empty());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Five rows with three entries hide rows 3 and 4, and entries beyond the last row are left
        // out.
        rows_[i].Root.SetActive(i < entries.size());
        if (i >= entries.size()) continue;
        rows_[i].ScoreTxt.SetText(std::to_string(entries[i].Score));
        rows_[i].DateTxt.SetText(dateText(entries[i].Time));
    }
    uiMgr_.PushScene(Type);
}

}  // namespace zorvane
