#pragma once

#include "engine/scene/Scene.h"
#include "platform/Device.h"
#include "shell/GameEvents.h"
#include "shell/Global.h"

namespace zorvane {

/// A light pulse whenever the player lets go of a moved piece, whatever the vibration switch says.
class HapticPlayHelper : public Component {
public:
    using Component::Component;

private:
    void OnCreate() override {
        listen(Global::Instance->GameE->OnPieceDropped, [this](Piece&, int order) {
            if (order == 1) GetScene().GetPlatform().device.PlayHaptic(Haptic::LightImpact);
        });
    }
};

}  // namespace zorvane
