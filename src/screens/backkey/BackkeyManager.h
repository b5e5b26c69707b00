#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zorvane {

class IBackkeyItem {
public:
    virtual ~IBackkeyItem() = default;

    virtual void OnBackkeyPress() = 0;
    virtual bool IsValidToPress() const = 0;
};

/// Gives each press of the back key to the newest item that is ready for it.
class BackkeyManager : public Component {
public:
    static inline BackkeyManager* Instance = nullptr;

    explicit BackkeyManager(SceneObject& object);
    ~BackkeyManager() override { Instance = nullptr; }

    void Register(IBackkeyItem& item) { items_.push_back(&item); }
    void Unregister(IBackkeyItem& item) { std::erase(items_, &item); }

private:
    void Update() override;

    std::vector<IBackkeyItem*> items_;
};

}  // namespace zorvane
