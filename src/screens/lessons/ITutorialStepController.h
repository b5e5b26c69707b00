#pragma once

namespace zorvane {

enum class TutorialStep;

/// One lesson, as the overlay runs it: shown when its turn comes, refreshed and hidden on request.
class ITutorialStepController {
public:
    virtual ~ITutorialStepController() = default;

    virtual TutorialStep Step() const = 0;
    virtual bool IsActive() const = 0;
    virtual void ShowTutorial() = 0;
    virtual void HideTutorial() = 0;
    virtual void RefreshUI() = 0;
};

}  // namespace zorvane
