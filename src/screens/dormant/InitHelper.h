#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zorvane {

class INeedInit {
public:
    virtual ~INeedInit() = default;

    virtual void Init() = 0;
};

/// Sets up components whose own objects may stay inactive for a long time.
class InitHelper : public Component {
public:
    InitHelper(SceneObject& object, std::vector<Component*> whoNeedInit)
        : Component(object), whoNeedInit_(std::move(whoNeedInit)) {}

private:
    void OnCreate() override {
        for (Component* component : whoNeedInit_) {
            if (auto* needy = dynamic_cast<INeedInit*>(component)) needy->Init();
        }
    }

    std::vector<Component*> whoNeedInit_;
};

}  // namespace zorvane
