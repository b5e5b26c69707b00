#pragma once

#include "platform/Preferences.h"
#include "screens/lessons/TutorialStep.h"
#include "shell/Global.h"

/// Which lessons the player has finished, as stored. The tests compare the whole mask, not single bits.
namespace zorvane::TutorialProgress {

inline constexpr std::string_view KEY_COMPLETED_TUTORIAL = "KEY_COMPLETED_TUTORIAL";

inline int Stored() {
    return Global::Instance->Prefs->GetInt(KEY_COMPLETED_TUTORIAL);
}

inline bool IsCompletedTutorial() {
    return Stored() >= ValueOf(TutorialStep::All);
}

inline bool IsCompleteNormalTutorial() {
    return Stored() >= ValueOf(TutorialStep::Normal);
}

}  // namespace zorvane::TutorialProgress
