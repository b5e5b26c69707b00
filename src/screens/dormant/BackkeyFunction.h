#pragma once

#include "screens/backkey/BackkeyManager.h"

namespace zorvane {

/// A back-key item that calls a function. Whoever makes one registers it.
class BackkeyFunction : public IBackkeyItem {
public:
    std::function<void()> OnBackKey;

    bool IsValidToPress() const override { return true; }
    void OnBackkeyPress() override {
        if (OnBackKey) OnBackKey();
    }
};

}  // namespace zorvane
