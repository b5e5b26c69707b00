#pragma once

#include <functional>

namespace zorvane {

enum class GameMode;

class Harness;
class Random;
struct GuideBuffers;

/// Plays one match of `mode` to its end: each turn follows the best hint when there is one, and otherwise
/// tries a slide at random. `eachTurn` is shown the board and its hints before each turn.
void PlayMatch(Harness& game, GameMode mode, Random& random,
               const std::function<void(const GuideBuffers&)>& eachTurn = nullptr);

}  // namespace zorvane
