#pragma once

#include "engine/scene/Component.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"
#include "view/sound/SoundID.h"

namespace zorvane {

/// Plays a cue every time its object shows.
class EnableSound : public Component {
public:
    EnableSound(SceneObject& object, SoundID id) : Component(object), id_(id) {}

private:
    void OnEnable() override { Global::Instance->GameE->RequestPlaySFX.Raise(id_); }

    SoundID id_;
};

}  // namespace zorvane
