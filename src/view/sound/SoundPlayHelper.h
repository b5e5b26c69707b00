#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "shell/Global.h"

namespace zorvane {

/// Gives the events of a match their sounds.
class SoundPlayHelper : public Component {
public:
    using Component::Component;

private:
    void OnCreate() override;

    void pieceDropSound();
    Routine playThud();

    GameEvents& gameE_ = *Global::Instance->GameE;
    const FXConfig& fxConfig_ = *Global::Instance->GFXConfig;
    RoutineHandle drop_;
};

}  // namespace zorvane
