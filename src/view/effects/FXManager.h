#pragma once

namespace zorvane {

/// The effects' place among the managers. They look after themselves, so it has nothing to set up.
class FXManager {
public:
    void Init() {}
};

}  // namespace zorvane
