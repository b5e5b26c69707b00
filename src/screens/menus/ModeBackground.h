#pragma once

#include "engine/render/SpriteRenderer.h"
#include "shell/Global.h"
#include "shell/SinglePlayStatistics.h"
#include "shell/tuning/PrefabReference.h"

namespace zorvane {

/// Puts up the background of the present mode.
inline void ShowModeBackground() {
    const PrefabReference& prefabs = *Global::Instance->PrefabRef;
    const bool inGum = Global::Instance->PlayStats->GameMode == GameMode::Gum;
    prefabs.BackgroundRender->Image = inGum ? prefabs.GumBG : prefabs.ClassicBG;
}

}  // namespace zorvane
