/*
 * Builds the leaderboard popup and wires buttons to open it. Rows for the ranks are built up front
 * with empty score and date texts, then handed to the popup together with a note for a list that
 * has no scores. The popup component is added last because it takes those finished pieces, and the
 * close button is bound after it because the handler needs the popup.
 */
#include "app/assembly/screens/LeaderboardScreen.h"

#include "app/assembly/screens/PopupFrame.h"
#include "platform/Leaderboards.h"
#include "screens/popups/PopupLeaderboard.h"
#include "services/leaderboard/Leaderboard.h"
#include "services/tracking/TrackingManager.h"

namespace zorvane {
namespace {

using namespace Kit;

// The height left after 116 units is shared equally, so raising MaxScoresShown makes the rows
// thinner instead of pushing them off the panel.
constexpr float rowPitch = (PopupFrame::FullHeight - 116) / Leaderboards::MaxScoresShown;

PopupLeaderboard::Row addRow(const PopupFrame& frame, int rank) {
    // Ranks start at 1, so taking off a half gives the middle of the row: rank 1 sits 0.5 pitches
    // below the top, rank 2 sits 1.5.
    const Float2 position = frame.FromTop((static_cast<float>(rank) - 0.5f) * rowPitch);
    // The row is 10 units shorter than the pitch, which leaves a gap between neighbours.
    SceneObject& row =
        AddImage(frame.Panel, "ui/panel_inset", position, {PopupFrame::InnerWidth, rowPitch - 10}).Object();
    constexpr Float2 rankPosition{-220, 0};
    if (rank == 1) {
        AddImage(row, "ui/star", rankPosition, {60, 60});
    } else {
        AddText(row, Lettering::Body, std::to_string(rank), rankPosition, {60, 60});
    }
    Text& score = AddText(row, Lettering::Heading, "", {-50, 0}, {240, 60});
    Text& date = AddText(row, Lettering::Caption, "", {160, 0}, {170, 60});
    score.Style.Align = Anchor::Left;
    date.Style.Align = Anchor::Right;
    score.Style.Wraps = date.Style.Wraps = false;
    return {row, score, date};
}

SceneObject& addEmptyNote(const PopupFrame& frame) {
    SceneObject& note = AddRect(frame.Panel, "NoScores");
    AddImage(note, "ui/star_empty", {0, 110}, {128, 128});
    AddText(note, Lettering::Heading, "No scores yet", {0, -10}, {PopupFrame::InnerWidth, 60});
    AddText(note, Lettering::Body, "Finish a game to set\nyour first record!", {0, -100},
            {PopupFrame::InnerWidth, 100});
    return note;
}

}  // namespace

void AddLeaderboardPopup(SceneObject& rootCanvas) {
    const PopupFrame frame(rootCanvas, "Leaderboard", "LEADERBOARD", PopupFrame::FullHeight);
    std::vector<PopupLeaderboard::Row> rows;
    // Rows go in by rising rank, so index 0 holds rank 1, the one with the star.
    for (int rank = 1; rank <= Leaderboards::MaxScoresShown; ++rank) rows.push_back(addRow(frame, rank));
    auto& popup = AddScreen<PopupLeaderboard>(frame.Root, SceneType::POPUP_LEADERBOARD, std::move(rows),
                                              addEmptyNote(frame));
    Bind(frame.AddCloseButton(), popup, &SceneBase::OnButtonClose);
}

// Call this once for a button, as each call adds another helper and another tracker to its object.
void BindLeaderboard(Button& button) {
    Bind(button, button.Object().Add<LeaderboardBtnHelper>(), &LeaderboardBtnHelper::OpenLeaderboard);
    button.Object().Add<TrackingBtn>(button, "leaderboard");
}

}  // namespace zorvane
