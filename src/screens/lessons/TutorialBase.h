#pragma once

#include "screens/lessons/ITutorialStepController.h"
#include "screens/lessons/TutorialStep.h"
#include "shell/Global.h"

namespace zorvane {

class TutorialUI;

/// A lesson that does nothing yet: each one overrides what it needs.
class TutorialBase : public ITutorialStepController {
public:
    explicit TutorialBase(TutorialUI& tutUI) : tutUI_(tutUI) {}

    TutorialStep Step() const override { return TutorialStep::None; }
    bool IsActive() const override { return true; }
    void ShowTutorial() override {}
    void HideTutorial() override {}
    void RefreshUI() override {}

protected:
    TutorialUI& tutUI_;
    GameEvents& gameE_ = *Global::Instance->GameE;
    SinglePlayStatistics& playStats_ = *Global::Instance->PlayStats;
};

}  // namespace zorvane
