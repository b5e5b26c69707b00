#pragma once

#include "engine/scene/Component.h"
#include "shell/Global.h"
#include "shell/SinglePlayStatistics.h"

namespace zorvane {

/// Keeps touches from the board for as long as its object is shown.
class PopupBlockInput : public Component {
public:
    using Component::Component;

    void Close() { SetActive(false); }

private:
    void OnEnable() override { ++playStats_.PopupCounter; }
    void OnDisable() override { --playStats_.PopupCounter; }

    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
};

}  // namespace zorvane
