#pragma once

#include "engine/ui/Button.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"
#include "view/sound/SoundID.h"

namespace zorvane {

/// A button's click.
class BtnSound : public Component {
public:
    BtnSound(SceneObject& object, Button& button, SoundID id) : Component(object) {
        listen(button.OnClick, [id] { Global::Instance->GameE->RequestPlaySFX.Raise(id); });
    }
};

/// Plays a cue each time its object is shown.
class SoundOnEnable : public Component {
public:
    SoundOnEnable(SceneObject& object, SoundID id) : Component(object), id_(id) {}

private:
    void OnEnable() override { Global::Instance->GameE->RequestPlaySFX.Raise(id_); }

    SoundID id_;
};

}  // namespace zorvane
