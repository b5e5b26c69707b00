#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "shell/input/gestures/GestureRecognizer.h"

namespace zorvane {

/// Holds the gesture recognisers and shows each of them the finger, every frame. It only looks: the
/// touches go on to the interface and the board as before.
class GestureHub : public Component {
public:
    using Component::Component;

    template <class Recognizer, class... Args>
    Recognizer& Add(Args&&... args) {
        auto recognizer = std::make_unique<Recognizer>(std::forward<Args>(args)...);
        Recognizer& added = *recognizer;
        recognizers_.push_back(std::move(recognizer));
        return added;
    }

private:
    void Update() override;

    std::vector<std::unique_ptr<GestureRecognizer>> recognizers_;
};

}  // namespace zorvane
