#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zorvane {

/// The warning that pulses over the top rows for as long as it is active.
class WarningFX : public Component {
public:
    /// Each part pulses up to the alpha that it has now.
    WarningFX(SceneObject& object, std::initializer_list<Tinted*> parts);

    float FromAlpha = 0.2f;
    float AnimTime = 1;
    /// The sign on the frame's top edge, where the counter of upside-down turns also stands.
    std::vector<Component*> Sign;

private:
    struct Part {
        Tinted* shown;
        float alpha;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    std::vector<Part> parts_;
};

}  // namespace zorvane
