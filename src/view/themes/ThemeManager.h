#pragma once

#include "shell/GameEvents.h"
#include "shell/Global.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/PrefabReference.h"

namespace zorvane {

/// Chooses the theme that the pieces are drawn in.
class ThemeManager {
public:
    void Init() { playStats_.SelectedThemeData = Global::Instance->PrefabRef->SampleTheme.get(); }

    void ChangeTheme(const ThemeData& theme) {
        playStats_.SelectedThemeData = &theme;
        Global::Instance->GameE->OnThemeChange.Raise(theme);
    }

private:
    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
};

}  // namespace zorvane
