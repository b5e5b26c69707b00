#pragma once

namespace zorvane {

/// A place for the tray's input to live. For now it does nothing each frame.
class InputManager {
public:
    void Update() {}
};

}  // namespace zorvane
