#pragma once

#include "engine/base/EnumNames.h"

namespace zorvane {

enum class GameState { LOADINGINGAME, ACTION, SHOP, MAIN_MENU };

template <>
inline constexpr EnumName<GameState> EnumNames<GameState>[] = {
    {GameState::LOADINGINGAME, "LOADINGINGAME"},
    {GameState::ACTION, "ACTION"},
    {GameState::SHOP, "SHOP"},
    {GameState::MAIN_MENU, "MAIN_MENU"},
};

/// What the game does while it is in one `GameState`.
class GameStateBase {
public:
    virtual ~GameStateBase() = default;

    virtual void Update() {}
    virtual void OnActive(GameState /*lastState*/) {}
    virtual void OnDeactive(GameState /*newState*/) {}
};

}  // namespace zorvane
