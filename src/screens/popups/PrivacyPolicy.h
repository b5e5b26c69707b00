#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace zorvane {

/// Asks for the player's consent at every start, until it is given.
class PrivacyPolicy : public Component {
public:
    static constexpr std::string_view KEY_PRIVACY_POLICY = "KEY_PRIVACY_POLICY";

    using Component::Component;

private:
    void OnFirstFrame() override;
};

}  // namespace zorvane
