#pragma once

namespace zorvane {

class Links;
class SceneObject;

/// The stack, the back key, the shared bar and every screen.
void AssembleScreens(SceneObject& rootCanvas, SceneObject& stage);

// Its chapters. Each adds screens below `parent` and enters them with the stack.
void AddActionScreen(SceneObject& parent);
void AddMainMenu(SceneObject& parent);
void AddMatchPopups(SceneObject& parent);
void AddSettings(SceneObject& parent);
void AddNotices(SceneObject& parent, const Links& links);
void AddFeedbackPopups(SceneObject& parent, const Links& links);
void AddDormantPopups(SceneObject& parent);
/// The template of the lessons' overlay, which each match that teaches makes anew.
void AddLessons();

/// The developer's menu, above everything. It takes itself out again at once unless `keep` is set or the
/// build was configured to keep it.
void AddDebugMenu(SceneObject& parent, bool keep);

/// The snapping pages of the settings popup, which fill `page`.
void AddHowToPlay(SceneObject& page);

}  // namespace zorvane
