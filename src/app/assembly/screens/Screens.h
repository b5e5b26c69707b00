#pragma once

namespace zorvane {

class SceneObject;

/// The stack, the back key, the shared bar and every screen.
void AssembleScreens(SceneObject& rootCanvas, SceneObject& stage);

}  // namespace zorvane
