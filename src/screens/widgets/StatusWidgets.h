#pragma once

#include "engine/ui/Text.h"
#include "shell/Global.h"

namespace zorvane {

/// The match's score.
class ScoreUI : public Component {
public:
    ScoreUI(SceneObject& object, Text& scoreTxt) : Component(object), scoreTxt_(scoreTxt) {}

private:
    void OnCreate() override;
    void OnEnable() override { refresh(); }
    void refresh();

    Text& scoreTxt_;
};

/// The mode's high score, as it stood when the match began.
class HighScoreUI : public Component {
public:
    HighScoreUI(SceneObject& object, Text& highScoreTxt) : Component(object), highScoreTxt_(highScoreTxt) {}

private:
    void OnCreate() override;
    void OnEnable() override { refresh(); }
    void refresh();

    Text& highScoreTxt_;
};

/// The turns left with the board upside down. Its text, on an object of its own, is hidden when there are
/// none.
class GravityTurnUI : public Component {
public:
    GravityTurnUI(SceneObject& object, Text& gravityTurn) : Component(object), gravityTurn_(gravityTurn) {}

private:
    void OnEnable() override { refresh(); }
    void Update() override;
    void refresh();

    const SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
    Text& gravityTurn_;
    int lastGravity_ = 0;
};

}  // namespace zorvane
