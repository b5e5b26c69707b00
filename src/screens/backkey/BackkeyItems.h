#pragma once

#include "engine/ui/Button.h"
#include "screens/backkey/BackkeyManager.h"

namespace zorvane {

/// An item that is registered for as long as it is enabled.
class BackkeyBehaviour : public Component, public IBackkeyItem {
public:
    using Component::Component;

    bool IsValidToPress() const override { return Object().IsActiveInTree(); }

private:
    void OnEnable() override { BackkeyManager::Instance->Register(*this); }
    void OnDisable() override { BackkeyManager::Instance->Unregister(*this); }
};

/// Presses a button.
class BackkeyPressButton : public BackkeyBehaviour {
public:
    using BackkeyBehaviour::BackkeyBehaviour;

    Button* BackBtn = nullptr;

    void OnBackkeyPress() override {
        if (BackBtn) BackBtn->OnClick.Raise();
    }
};

/// Swallows the press.
class BackkeyBlock : public BackkeyBehaviour {
public:
    using BackkeyBehaviour::BackkeyBehaviour;

    void OnBackkeyPress() override {}
};

/// Asks whether to quit the game.
class BackkeyExit : public BackkeyBehaviour {
public:
    using BackkeyBehaviour::BackkeyBehaviour;

    void OnBackkeyPress() override;

private:
    void LateUpdate() override;
    void quit();

    bool isQuitting_ = false;
};

}  // namespace zorvane
