#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "platform/Preferences.h"
#include "screens/lessons/TutorialUI.h"
#include "support/MatchTest.h"

namespace zorvane {

/// A new player's match, with the means to follow the lessons.
class LessonTest : public MatchTest {
protected:
    /// The moves of the first lesson, in board cells: the block to take and how far to slide it.
    static constexpr std::pair<Int2, int> FirstLessonMoves[] = {{{6, 10}, -2}, {{4, 8}, 1}, {{3, 5}, 1}};

    void StartNewPlayer(int completed = 0) {
        options.Prefs = {{"KEY_PRIVACY_POLICY", 1}, {"KEY_COMPLETED_TUTORIAL", completed}};
        Start();
    }

    /// Waits out the idle time before the first lesson, and a little more for its board to land.
    void WaitForFirstLesson() { game->Wait(6); }

    void PlayFirstLessonMove(int move) {
        const auto [cell, columns] = FirstLessonMoves[move];
        game->Slide(cell, columns);
        ASSERT_TRUE(game->Settle());
    }

    void FinishFirstLesson() {
        WaitForFirstLesson();
        for (int move = 0; move < 3; ++move) PlayFirstLessonMove(move);
    }

    static int StoredMask() { return Locator().Prefs->GetInt(TutorialUI::KEY_COMPLETED_TUTORIAL); }
    static SceneObject* Overlay() { return Locator().RootCanvas->Find("Tutorial"); }
    static float TimeScale() { return Locator().RootCanvas->GetScene().Time.Scale; }

    static SceneObject& Popup(std::string_view name) { return *Overlay()->Find(name); }
    static Button& AnswerOf(std::string_view popup) { return *Popup(popup).GetInChildren<Button>(); }

    /// A finger that presses the popup's answer, stays a frame, and lets go.
    void PressAnswer(std::string_view popup) {
        const Float2 middle = AnswerOf(popup).Frame().ScreenCenter();
        game->platform.input.Press(middle);
        game->Step(2);
        game->platform.input.Release(middle);
        game->Step(2);
    }
};

}  // namespace zorvane
