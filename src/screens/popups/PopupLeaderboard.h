#pragma once

#include <vector>

#include "screens/stack/SceneBase.h"

namespace zorvane {

class Text;
struct LeaderboardEntry;

/// The best scores, for a leaderboard that has no screen of its own. It opens when that asks it to.
class PopupLeaderboard : public SceneBase {
public:
    struct Row {
        SceneObject& Root;
        Text& ScoreTxt;
        Text& DateTxt;
    };

    PopupLeaderboard(SceneObject& object, std::vector<Row> rows, SceneObject& emptyNote)
        : SceneBase(object), rows_(std::move(rows)), emptyNote_(emptyNote) {}

private:
    void OnInit() override;
    void showScores(std::span<const LeaderboardEntry> entries);

    std::vector<Row> rows_;
    SceneObject& emptyNote_;
};

}  // namespace zorvane
