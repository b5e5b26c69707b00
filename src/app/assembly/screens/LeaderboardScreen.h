#pragma once

namespace zorvane {

class Button;
class SceneObject;

void AddLeaderboardPopup(SceneObject& rootCanvas);
/// Has the button open the leaderboard.
void BindLeaderboard(Button& button);

}  // namespace zorvane
