#pragma once

#include "engine/scene/Component.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"

namespace zorvane {

/// Ends the routines, clips and particles on and below its object when a match ends.
class ClearOnLevelEnd : public Component {
public:
    using Component::Component;

private:
    void OnCreate() override {
        listen(Global::Instance->GameE->OnLevelEnd, [this] {
            SetActive(false);
            SetActive(true);
        });
    }
};

}  // namespace zorvane
